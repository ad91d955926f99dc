#!/usr/bin/env bash
# Makes every sound of the game from nothing: the effects of the sound manager's catalogue, the
# emoji laughs, the spoken prompts and the two music loops, as small Ogg Vorbis files under
# content/sounds/. The clips are committed, so building and testing never need this script;
# run it after changing a sound. Needs sox and espeak-ng (apt-get install sox espeak-ng).
#
#   scripts/make_sounds.sh                # everything
#   scripts/make_sounds.sh voices music   # only these groups (effects, voices, episodes, diary, music)
#
# Index: building blocks · effects · voices · music · main
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
sfx_dir=$root/content/sounds/sfx
music_dir=$root/content/sounds/music
mkdir -p "$sfx_dir" "$music_dir"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100
# Report failures only: trims a hair past the end warn harmlessly.
export SOX_OPTS="-V1"

# ---- building blocks -----------------------------------------------------------------------------
# Every generator writes $tmp/NAME.wav, mono. -R keeps the noise the same from run to run.

# syn NAME DURATION SYNTH-ARGS... [-- EFFECTS...]: one synthesised layer.
syn() {
  local name=$1 dur=$2
  shift 2
  local args=() fx=()
  while (($#)) && [[ $1 != -- ]]; do args+=("$1"); shift; done
  (($#)) && shift && fx=("$@")
  # Half level first: every effect clips its own output, and noise through a filter rings high.
  sox -R -n -r $rate -c 1 "$tmp/$name.wav" synth "$dur" "${args[@]}" vol 0.5 "${fx[@]}"
}
# chord NAME DURATION TYPE NOTE... [-- EFFECTS...]: several tones of one kind, mixed down.
chord() {
  local name=$1 dur=$2 type=$3
  shift 3
  local notes=() fx=()
  while (($#)) && [[ $1 != -- ]]; do notes+=("$type" "$1"); shift; done
  (($#)) && shift && fx=("$@")
  sox -R -n -r $rate -c $((${#notes[@]} / 2)) "$tmp/$name.tmp.wav" synth "$dur" "${notes[@]}"
  sox "$tmp/$name.tmp.wav" "$tmp/$name.wav" remix - "${fx[@]}"
}
rest() { sox -n -r $rate -c 1 "$tmp/$1.wav" trim 0 "$2"; }
# seq NAME PART...: the parts one after another.
seq_() {
  local name=$1
  shift
  sox "${@/#/$tmp/}" "$tmp/$name.wav"
}
# mixed NAME PART...: the parts on top of each other (each may start late: see at).
mixed() {
  local name=$1
  shift
  if (($# == 1)); then cp "$tmp/$1" "$tmp/$name.wav"; return; fi
  sox -m "${@/#/$tmp/}" "$tmp/$name.wav"
}
# at NAME SOURCE SECONDS: SOURCE starting SECONDS late.
at() { sox "$tmp/$2.wav" "$tmp/$1.wav" pad "$3" 0; }
length() { soxi -D "$1"; }
# save NAME SOURCE [EFFECTS...]: soft edges, normalised, written as the clip NAME.
save() {
  local name=$1 src=$tmp/$2.wav
  shift 2
  sox "$src" "$tmp/$name.final.wav" "$@" norm -3
  local dur
  dur=$(length "$tmp/$name.final.wav")
  sox "$tmp/$name.final.wav" -C 4 "$sfx_dir/$name.ogg" fade q 0.004 "$dur" 0.03
  printf '%-28s %5.2f s\n' "$name" "$(length "$sfx_dir/$name.ogg")"
}

# ---- effects --------------------------------------------------------------------------------------

# Paper: filtered noise with a quick rise and a fall.
paper() { # NAME DURATION LOW HIGH
  syn "$1" "$2" whitenoise -- sinc "$3-$4" fade q 0.02 "$2" "$(echo "$2 * 0.7" | bc -l)"
}
whoosh() { # NAME DURATION FROM TO: a breath of noise that sweeps like air passing
  syn "$1.n" "$2" pinknoise -- bandpass "$3" 2q fade h "$(echo "$2 / 2" | bc -l)" "$2" "$(echo "$2 / 2" | bc -l)"
  syn "$1.s" "$2" sine "$3-$4" -- vol 0.25 fade h 0.05 "$2" "$(echo "$2 * 0.8" | bc -l)"
  mixed "$1" "$1.n.wav" "$1.s.wav"
}
pluck() { syn "$1" "$2" pluck "$3" -- "${@:4}"; } # NAME DURATION NOTE [EFFECTS]
bell() { # NAME DURATION NOTE: a sine with its octave, ringing out
  chord "$1" "$2" sine "$3" "$(note_up "$3" 12)" -- fade q 0.002 "$2" "$2"
}
note_up() { echo "%$(($(semis "$1") + $2))"; }
# Semitones from A4 of a note like C5 or F#4.
semis() {
  local n=$1 letter=${1:0:1} sharp=0 octave
  [[ $n == ?#* ]] && sharp=1
  octave=${n: -1}
  local base
  case $letter in C) base=-9 ;; D) base=-7 ;; E) base=-5 ;; F) base=-4 ;; G) base=-2 ;; A) base=0 ;; B) base=2 ;; esac
  echo $((base + sharp + (octave - 4) * 12))
}
# arp NAME STEP NOTE...: notes plucked STEP seconds apart, each ringing on.
arp() {
  local name=$1 step=$2
  shift 2
  local parts=() i=0
  for n in "$@"; do
    pluck "$name.$i.p" 0.6 "$n"
    at "$name.$i" "$name.$i.p" "$(echo "$i * $step" | bc -l)"
    parts+=("$name.$i.wav")
    i=$((i + 1))
  done
  mixed "$name" "${parts[@]}"
}
click() { syn "$1" 0.03 square "$2" -- fade q 0 0.03 0.028; } # NAME FREQUENCY
thud() { syn "$1" "$2" sine "$3-$4" -- fade q 0.003 "$2" "$2"; } # NAME DURATION FROM TO
coin() { # NAME: the classic two-step coin
  syn "$1.a" 0.07 square B5 -- vol 0.5
  syn "$1.b" 0.33 square E6 -- vol 0.5 fade q 0 0.33 0.3
  seq_ "$1" "$1.a.wav" "$1.b.wav"
  sox "$tmp/$1.wav" "$tmp/$1.l.wav" lowpass 5000
  mv "$tmp/$1.l.wav" "$tmp/$1.wav"
}
coins() { # NAME COUNT SPAN: many coins landing over SPAN seconds
  local name=$1 count=$2 span=$3 parts=() i
  coin "$name.c"
  for ((i = 0; i < count; i++)); do
    at "$name.$i" "$name.c" "$(echo "$span * $i / $count + 0.013 * ($i % 3)" | bc -l)"
    sox "$tmp/$name.$i.wav" "$tmp/$name.$i.v.wav" vol "$(echo "1 - 0.06 * $i" | bc -l)" \
      speed "$(echo "1 + 0.03 * ($i % 4)" | bc -l)"
    parts+=("$name.$i.v.wav")
  done
  mixed "$name" "${parts[@]}"
}
blips() { # NAME STEP NOTE...: short square blips, a game-show tick
  local name=$1 step=$2 parts=()
  shift 2
  local i=0
  for n in "$@"; do
    syn "$name.$i" "$step" square "$n" -- vol 0.4 fade q 0.002 "$step" "$(echo "$step * 0.6" | bc -l)"
    parts+=("$name.$i.wav")
    i=$((i + 1))
  done
  seq_ "$name" "${parts[@]}"
}

effects() {
  whoosh PanelIn 0.35 500 1100; save PanelInSound PanelIn
  whoosh PanelOut 0.35 1100 450; save PanelOutSound PanelOut
  syn Pick 0.2 sine 500-1300 -- fade q 0.003 0.2 0.15; save ItemPickSound Pick
  thud DropT 0.25 260 110; syn DropP 0.25 sine 900-600 -- vol 0.3 fade q 0 0.25 0.2
  mixed Drop DropT.wav DropP.wav; save ItemDropSound Drop
  arp Apply 0.06 C6 E6 G6 C7; save ItemApplySound Apply reverb 40
  paper BookOpenA 0.5 600 4000; paper BookOpenB 0.35 1500 7000; at BookOpenB2 BookOpenB 0.3
  mixed BookOpen BookOpenA.wav BookOpenB2.wav; save BookOpenSound BookOpen
  # The book's turn speed is this clip's length less 0.2 s per turn: about 1.2 s makes a 1 s turn.
  syn FlipN 1.2 whitenoise -- sinc 1500-7000 fade t 0.12 1.2 0.7 tremolo 14 45
  syn FlipS 1.2 brownnoise -- lowpass 800 vol 0.5 fade q 0.25 1.2 0.6
  mixed Flip FlipN.wav FlipS.wav; save PageFlipSound Flip
  click BuckleA 1800; click BuckleB 2600; rest BuckleGap 0.06
  pluck BuckleRing 0.2 E7 vol 0.4
  seq_ Buckle BuckleA.wav BuckleGap.wav BuckleB.wav BuckleRing.wav; save BookBuckleOpen Buckle
  arp SelectDoll 0.12 G5 D6 G6; save SelectDollSound SelectDoll reverb 30
  syn PullN 0.6 whitenoise -- sinc 1200-5000 tremolo 45 70 fade q 0.02 0.6 0.2
  syn PullS 0.6 sine 300-1400 -- vol 0.15
  mixed Pull PullN.wav PullS.wav; save StickerPullSound Pull
  syn Brush 0.45 pinknoise -- lowpass 2500 highpass 300 fade h 0.15 0.45 0.25; save MakeUpApplySound Brush
  click NextClick 1500; arp NextUp 0.07 E5 A5
  seq_ Next NextClick.wav NextUp.wav; save NextBtn Next trim 0 0.35
  arp NextDress 0.07 C5 E5 G5 C6; save NextBtnDressUp NextDress trim 0 0.55 reverb 20
  syn Progress 0.45 sine 500-1500 -- tremolo 18 60 fade q 0.01 0.45 0.15; save ProgressBarUpdateSound Progress
  syn PuA 0.1 square C5 -- lowpass 1500 fade q 0.01 0.1 0.04; rest PuGap 0.05
  syn PuB 0.22 square G5-C5 -- lowpass 1500 fade q 0.01 0.22 0.1
  seq_ Puppu PuA.wav PuGap.wav PuB.wav; save PuppuSound Puppu
  syn SlurpA 1.0 sine 180-420 -- tremolo 11 90; syn SlurpB 1.0 brownnoise -- bandpass 700 3q tremolo 7 80 vol 0.6
  mixed Slurp SlurpA.wav SlurpB.wav; save CoconutDrinkSound Slurp fade h 0.1 1.0 0.3
  syn Roll 1.2 brownnoise -- lowpass 600 tremolo 9 35; syn RollClack 1.2 square 60 -- lowpass 300 tremolo 3 90 vol 0.3
  mixed Skate Roll.wav RollClack.wav; save SkateBoardSound Skate fade h 0.2 1.2 0.4
  coin CoinU; save CoinUnlocked CoinU
  arp Reward 0.11 C5 E5 G5 C6 E6; save RewardUnlocked Reward reverb 40 trim 0 0.95
  arp VipA 0.08 A5 C#6 E6 A6 C#7 E7; syn VipS 1.0 whitenoise -- sinc 8000-12000 tremolo 20 80 vol 0.15 fade h 0.2 1.0 0.6
  mixed Vip VipA.wav VipS.wav; save VipDressUnlocked Vip reverb 50 trim 0 1.1
  syn VipApplyA 0.8 sine 600-2400 -- vol 0.4; arp VipApplyB 0.09 E6 G#6 B6 E7
  mixed VipApply VipApplyA.wav VipApplyB.wav; save VipDressApplySound VipApply chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 30 trim 0 0.9
  dance
  syn PopUp 0.2 sine 350-1100 -- fade q 0.002 0.2 0.16; save popUpAppear PopUp
  syn ShutA 0.05 whitenoise -- highpass 2000 fade q 0 0.05 0.045; rest ShutGap 0.07
  syn ShutB 0.12 whitenoise -- bandpass 3000 2q fade q 0 0.12 0.1
  seq_ Shutter ShutA.wav ShutGap.wav ShutB.wav; save CameraClick Shutter pad 0 0.03
  coins Collect 6 0.6; save CoinCollectionSound Collect
  steps
  syn RubN 0.8 pinknoise -- bandpass 1800 1q tremolo 6 85 fade h 0.1 0.8 0.3; save MakeUpApplyingSound RubN
  click LockA 1200; rest LockGap 0.09; click LockB 800; thud LockT 0.2 400 200
  seq_ Lock LockA.wav LockGap.wav LockB.wav LockT.wav; save lockOpen Lock
  arp NewStory 0.1 G5 B5 D6 G6 B6 D7; save NewStoryOpen NewStory reverb 60 trim 0 1.1
  syn KissS 0.3 sine 900-350 -- vol 0.5 fade q 0.01 0.3 0.2; syn KissN 0.06 whitenoise -- bandpass 2500 2q
  at KissN2 KissN 0.22; mixed Kiss KissS.wav KissN2.wav; save kissingSound Kiss
  click TypeA 3200; syn TypeT 0.17 sine 1200 -- vol 0.05 fade q 0 0.17 0.17
  seq_ Type TypeA.wav TypeT.wav; save typeWritterKeySound Type
  syn ConfPop 0.12 whitenoise -- lowpass 3000 fade q 0 0.12 0.1
  syn ConfCrackle 0.7 whitenoise -- highpass 5000 tremolo 37 95 fade q 0 0.7 0.6 vol 0.5
  at ConfCrackle2 ConfCrackle 0.08; mixed Confetti ConfPop.wav ConfCrackle2.wav; save confettiSound Confetti
  coins CoinConf 10 1.0; syn CoinConfPop 0.1 whitenoise -- lowpass 2500 fade q 0 0.1 0.09
  mixed CoinConfetti CoinConf.wav CoinConfPop.wav; save coinConfettiSound CoinConfetti
  paper Slide 0.5 400 3000; save paperSlideSound Slide
  syn PeelN 0.6 whitenoise -- sinc 900-3500 tremolo 60 60 fade h 0.05 0.6 0.25; save pagepeelingSound PeelN
  whoosh CardZoom 0.5 400 1600; save cardZoomUp CardZoom
  thud PlaceT 0.2 220 100; bell PlaceB 0.45 G6; at PlaceB2 PlaceB 0.05
  mixed Placed PlaceT.wav PlaceB2.wav; save storyPlaced Placed
  blips Shuffle 0.07 C6 A5 E6 D6 G5 F6 C6 B5 E6 A5 G6 D6 C7; save colorShuffleSound Shuffle
  arp WinA 0.13 C5 E5 G5 C6; chord WinB 0.9 triangle C5 E5 G5 C6 -- fade q 0.05 0.9 0.7
  at WinB2 WinB 0.52; mixed Win WinA.wav WinB2.wav; save WinSound Win reverb 40 trim 0 1.45
  blips NameShuffle 0.08 E5 G5 E5 A5 E5 B5 E5 C6 E5 D6 G6; save NameShuffleSound NameShuffle
  whoosh ScoreMove 0.4 700 1300; save scoreMoveSound ScoreMove
  blips ScoreAdd 0.06 C6 D6 E6 F6 G6 A6 B6 C7; save scoreAddingSound ScoreAdd reverb 20
  syn LoseA 1.4 sawtooth G4-D4 -- lowpass 1200 tremolo 5 30 fade q 0.02 1.4 0.4; save loseSound LoseA
  syn Crack 0.08 whitenoise -- lowpass 4000 fade q 0 0.08 0.07; syn BrokeS 0.7 triangle E5-A4 -- vol 0.6 fade q 0 0.7 0.5
  at BrokeS2 BrokeS 0.06; mixed Broken Crack.wav BrokeS2.wav; save heartBrokenSound Broken reverb 30
  whoosh BgZoom 0.8 200 700; save bgZoomInSound BgZoom
  whoosh BtnTrans 0.25 900 1500; syn BtnPop 0.12 sine 700-1000 -- fade q 0 0.12 0.1 vol 0.5
  mixed ButtonTrans BtnTrans.wav BtnPop.wav; save buttonTransitionSound ButtonTrans
  episode_effects
}

# The clips the episodes' own sound sources play: the Halloween door and the runner game.
episode_effects() {
  thud KnockT 0.12 200 90; syn KnockN 0.05 brownnoise -- lowpass 1500 fade q 0 0.05 0.045
  mixed Knock KnockT.wav KnockN.wav; save knockSound Knock
  syn Creak 1.1 sawtooth 180-320 -- tremolo 23 70 bandpass 900 3q fade q 0.05 1.1 0.4; save doorOpen Creak
  say SkelVoice "hah hah hah hah!" 10 210 en-us+m7
  syn Rattle 1.2 whitenoise -- bandpass 3000 2q tremolo 18 95 vol 0.3 fade q 0.02 1.2 0.4
  mixed Skeleton SkelVoice.wav Rattle.wav; save skeletonLaugh Skeleton pitch -200 reverb 30
  syn DinoJump 0.15 square 440-880 -- lowpass 3000 fade q 0.005 0.15 0.08; save dinoJump DinoJump
  syn DinoHit 0.35 square 220-70 -- lowpass 1500 fade q 0.005 0.35 0.25; save dinoHit DinoHit
  blips Passed 0.07 E6 B6; save hurdlePassed Passed
}

# A few bars of a bouncy beat for the dancing episode.
dance() {
  thud Kick 0.25 120 45; syn Hat 0.05 whitenoise -- highpass 7000 fade q 0 0.05 0.04 vol 0.4
  rest Half 0.25
  local beat=() i
  for i in 0 1 2 3 4 5 6 7; do
    beat+=(Kick.wav)
    at "HatOff$i" Hat 0.125; sox "$tmp/HatOff$i.wav" "$tmp/HatOff$i.p.wav" trim 0 0.25
  done
  seq_ Kicks "${beat[@]}" "${beat[@]}"
  local hats=()
  for i in $(seq 0 15); do hats+=("HatOff$((i % 8)).p.wav"); done
  seq_ Hats "${hats[@]}"
  local bass=()
  for n in C3 C3 A2 A2 F2 F2 G2 G2; do
    syn "Bass$n" 0.5 triangle "$n" -- fade q 0.01 0.5 0.2
    bass+=("Bass$n.wav")
  done
  seq_ Bass "${bass[@]}"
  arp Lead 0.25 E5 G5 C6 G5 E5 A5 C6 A5 F5 A5 C6 A5 G5 B5 D6 B5
  mixed Dance Kicks.wav Hats.wav Bass.wav Lead.wav; save DanceMusicSound Dance trim 0 4
}

steps() { # four soft footsteps
  local parts=() i
  for i in 0 1 2 3; do
    syn "Step$i" 0.12 brownnoise -- lowpass 500 fade q 0.005 0.12 0.1
    rest "StepGap$i" 0.18
    parts+=("Step$i.wav" "StepGap$i.wav")
  done
  seq_ Walk "${parts[@]}" && save WalkingSound Walk
}

# ---- voices ---------------------------------------------------------------------------------------

say() { # NAME TEXT PITCH SPEED [VOICE]
  espeak-ng -v "${5:-en-us+f3}" -p "$3" -s "$4" -w "$tmp/$1.raw.wav" "$2"
  sox "$tmp/$1.raw.wav" -r $rate "$tmp/$1.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}

voices() {
  say TapToPlay "Tap to play!" 70 150; save TapToPlayVoiceOverSound TapToPlay reverb 10
  say PickStyle "Pick your style!" 70 145; save pickYourStyleVoiceOverSound PickStyle reverb 10
  say Laugh1 "hee hee hee!" 95 230 en-us+f4; save emojiHappy1 Laugh1 pitch 300
  say Laugh2 "ha ha ha!" 85 220 en-us+f2; save emojiHappy2 Laugh2 pitch 200
  say Laugh3 "tee hee!" 99 200 en-us+f5; save emojiHappy3 Laugh3 pitch 350
}

# The episodes' voiced lines, from content/episodes/episodes.json (the bubbles-only episodes) and
# content/episodes/lines/*.json (one per scripted episode, its groups' lines numbered on from 1):
# the doll and her friend speak with different voices, and a line marked "voice": "boy" in a
# boy's. Needs jq.
episodes() {
  local dir=$root/content/sounds/episodes
  mkdir -p "$dir"
  local voice n speaker text
  while IFS=$'\t' read -r voice n speaker text; do
    case $speaker in
      doll) say "$voice.$n" "$text" 60 150 en-us+f3 ;;
      boy) say "$voice.$n" "$text" 40 150 en-us+m3 ;;
      *) say "$voice.$n" "$text" 45 150 en-us+f2 ;;
    esac
    sox "$tmp/$voice.$n.wav" "$tmp/$voice.$n.final.wav" reverb 10 norm -3
    sox "$tmp/$voice.$n.final.wav" -C 3 "$dir/${voice}_$n.ogg"
    printf '%-28s %5.2f s\n' "${voice}_$n" "$(length "$dir/${voice}_$n.ogg")"
  done < <(
    jq -r '.episodes[] | .voice as $v | .lines | to_entries[] | [$v, (.key + 1), .value.speaker, .value.text] | @tsv' "$root/content/episodes/episodes.json"
    for lines in "$root"/content/episodes/lines/*.json; do
      jq -r '.voice as $v | [.groups[].lines[]] | to_entries[] | [$v, (.key + 1), (.value.voice // .value.speaker), .value.text] | @tsv' "$lines"
    done
  )
}

# The diary's story lines, from content/diary/stories.json, in the doll's voice.
diary() {
  local dir=$root/content/sounds/diary
  mkdir -p "$dir"
  local n m text
  while IFS=$'\t' read -r n m text; do
    say "story.$n.$m" "$text" 60 150 en-us+f3
    sox "$tmp/story.$n.$m.wav" "$tmp/story.$n.$m.final.wav" reverb 10 norm -3
    sox "$tmp/story.$n.$m.final.wav" -C 3 "$dir/story_${n}_$m.ogg"
  done < <(jq -r '.stories | to_entries[] | (.key + 1) as $n | .value | to_entries[] | [$n, (.key + 1), .value] | @tsv' "$root/content/diary/stories.json")
}

# ---- music ----------------------------------------------------------------------------------------
# A loop of bars: a soft pad, a plucked arpeggio and a bass note per bar. It is rendered twice
# over and the second pass is kept, so the reverb's tail runs over the loop's seam.

# song NAME BAR-SECONDS "CHORD" ...: each chord is "ROOT THIRD FIFTH" in one string.
song() {
  local name=$1 bar=$2
  shift 2
  local bars=() b=0
  for chord_notes in "$@"; do
    read -r r t f <<<"$chord_notes"
    chord "$name.pad$b" "$bar" sine "$r" "$t" "$f" -- vol 0.5 fade h "$(echo "$bar * 0.3" | bc -l)" "$bar" "$(echo "$bar * 0.4" | bc -l)"
    local step
    step=$(echo "$bar / 8" | bc -l)
    arp "$name.arp$b" "$step" "$(note_up "$r" 12)" "$(note_up "$t" 12)" "$(note_up "$f" 12)" \
      "$(note_up "$t" 12)" "$(note_up "$r" 24)" "$(note_up "$f" 12)" "$(note_up "$t" 12)" "$(note_up "$f" 12)"
    sox "$tmp/$name.arp$b.wav" "$tmp/$name.arpt$b.wav" trim 0 "$bar" vol 0.55
    syn "$name.bass$b" "$bar" triangle "$(note_up "$r" -12)" -- vol 0.6 fade q 0.02 "$bar" "$(echo "$bar * 0.5" | bc -l)"
    mixed "$name.bar$b" "$name.pad$b.wav" "$name.arpt$b.wav" "$name.bass$b.wav"
    bars+=("$name.bar$b.wav")
    b=$((b + 1))
  done
  seq_ "$name.once" "${bars[@]}"
  seq_ "$name.twice" "$name.once.wav" "$name.once.wav"
  local loop
  loop=$(length "$tmp/$name.once.wav")
  sox "$tmp/$name.twice.wav" "$tmp/$name.loop.wav" lowpass 6000 reverb 45 50 80 remix - trim "$loop" "$loop" norm -4
  sox "$tmp/$name.loop.wav" -C 3 "$music_dir/$name.ogg"
  printf '%-28s %5.2f s\n' "$name" "$(length "$music_dir/$name.ogg")"
}

music() {
  # The menu: unhurried, in C (I V vi IV, twice with a turn at the end).
  song MainMenuMusic 2.5 "C4 E4 G4" "G3 B3 D4" "A3 C4 E4" "F3 A3 C4" \
    "C4 E4 G4" "G3 B3 D4" "F3 A3 C4" "G3 B3 D4"
  # The level: a little livelier, in F (I vi IV V).
  song GameplayMusic 2.0 "F3 A3 C4" "D4 F4 A4" "A#3 D4 F4" "C4 E4 G4" \
    "F3 A3 C4" "D4 F4 A4" "A#3 D4 F4" "C4 E4 G4" "D4 F4 A4" "A#3 D4 F4" "G3 A#3 D4" "C4 E4 G4"
}

# ---- main -----------------------------------------------------------------------------------------

if (($# == 0)); then
  effects
  voices
  episodes
  diary
  music
else
  for what in "$@"; do
    case $what in
      effects | voices | episodes | diary | music) "$what" ;;
      *) echo "unknown group '$what': effects, voices, episodes, diary or music" >&2; exit 1 ;;
    esac
  done
fi
