#!/usr/bin/env bash
# The kill harness: scripted play headless (a returning player on level 2 buys the coin-locked
# sticker), killed with SIGKILL, restarted (half of the random kills kill that restart too, and
# restart again), and judged by kill_check after each kill and after the last restart: every file
# loads, the level state never goes back, an unlocked sticker never locks again, a restart leaves
# no temporary behind, and coins plus the price of every sticker bought never change: every
# purchase is whole after a restart (the unlock journal repairs a half-done one), nothing lost and
# nothing doubled. Kills come at each rename of a probe run (every write of the purchase, just
# before and just after it lands) and at random moments of the run.
#
#   tests/kill/run.sh [--kills N] [--long] [--build DIR]
#     --kills N   killed runs in all (default 300); --long is --kills 3000
#     --build DIR the build tree to take the game from (default build/)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

kills=300
build="$repo_root/build"
while [ $# -gt 0 ]; do
  case "$1" in
  --kills) kills="$2"; shift ;;
  --long) kills=3000 ;;
  --build) build="$2"; shift ;;
  *) echo "usage: $0 [--kills N] [--long] [--build DIR]" >&2; exit 2 ;;
  esac
  shift
done

configure_and_build "$build" -- stickerbook kill_check kill_at_rename >/dev/null
game="$build/bin/stickerbook"
judge="$build/tests/kill/kill_check"
shim="$build/tests/kill/libkill_at_rename.so"
book=(--book "StoryBookData_1.json=$repo_root/content/resources/Books/Story/Level2.json")
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

work="$(mktemp -d "${TMPDIR:-/tmp}/stickerbook-kill-XXXXXX")"
cat >"$work/buy.script" <<'SCRIPT'
wait 7.6
tap @PlayButton
wait 4
tap @Sticker_Short_3
wait 1
quit
SCRIPT
printf 'wait 0.5\nquit\n' >"$work/restart.script"
seed='{"ints":{"CurrentLevelState":1,"NorvalePrefs_PrivacyPolicy":1,"StartedFirstTime":1,"Coins":1000}}'

# One cycle in lane directory $1: a fresh install of the seed, the purchase run killed as $2
# says ("rename N before|after" or "time SECONDS"), a judgement, a restart, a judgement.
cycle() {
  local lane="$1" how="$2" at="$3" when="${4:-}" restart_kill=""
  [ "$how" = time ] && restart_kill="$when" && when=""
  local data="$lane/data"
  rm -rf "$data" && mkdir -p "$data" && printf '%s' "$seed" >"$data/prefs.json"
  "$judge" "$data" "${book[@]}" --write "$lane/seed.state" 2>/dev/null
  if [ "$how" = rename ]; then
    KILL_AT_RENAME="$at" KILL_WHEN="$when" LD_PRELOAD="$shim" \
      "$game" --headless --data-dir "$data" --script "$work/buy.script" 2>/dev/null || true
  else
    "$game" --headless --data-dir "$data" --script "$work/buy.script" 2>/dev/null &
    local pid=$!
    sleep "$at"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  if ! "$judge" "$data" "${book[@]}" --previous "$lane/seed.state" --write "$lane/killed.state" \
      2>"$lane/judge.txt"; then
    echo "after the kill ($how $at $when): $(tr '\n' ' ' <"$lane/judge.txt")"
    return 1
  fi
  if [ -n "$restart_kill" ]; then
    # The restart, which repairs what the kill left, is killed too, and judged like the first.
    "$game" --headless --data-dir "$data" --script "$work/restart.script" 2>/dev/null &
    local again=$!
    sleep "$restart_kill"
    kill -KILL "$again" 2>/dev/null || true
    wait "$again" 2>/dev/null || true
    if ! "$judge" "$data" "${book[@]}" --previous "$lane/killed.state" \
        --write "$lane/killed.state" 2>"$lane/judge.txt"; then
      echo "after the killed restart ($how $at, $restart_kill): $(tr '\n' ' ' <"$lane/judge.txt")"
      return 1
    fi
  fi
  "$game" --headless --data-dir "$data" --script "$work/restart.script" 2>/dev/null
  if ! "$judge" "$data" "${book[@]}" --previous "$lane/killed.state" --write "$lane/done.state" \
      --no-temporaries --purchases 2>"$lane/judge.txt"; then
    echo "after the restart ($how $at $when): $(tr '\n' ' ' <"$lane/judge.txt")"
    return 1
  fi
}

# The probe: one whole run, counting its renames and timing it.
mkdir -p "$work/probe/data" && printf '%s' "$seed" >"$work/probe/data/prefs.json"
start=$(date +%s%N)
if ! KILL_RENAME_LOG="$work/renames.log" LD_PRELOAD="$shim" \
  "$game" --headless --data-dir "$work/probe/data" --script "$work/buy.script" 2>"$work/probe.txt"; then
  tail -n 5 "$work/probe.txt" >&2
  log "kill harness: the purchase run fails without a kill; kept in $work"
  exit 1
fi
run_ms=$((($(date +%s%N) - start) / 1000000))
# Without this a renamed sticker would leave every kill judging a run that buys nothing.
"$judge" "$work/probe/data" "${book[@]}" --write "$work/probe.state" 2>/dev/null
if [ "$(cut -d' ' -f4 "$work/probe.state")" -lt 1 ]; then
  log "kill harness: the purchase run bought nothing (is @Sticker_Short_3 still level 2's coin sticker?)"
  exit 1
fi
renames=$(wc -l <"$work/renames.log")

plans="$work/plans"
: >"$plans"
for n in $(seq 1 "$renames"); do
  for when in before after; do echo "rename $n $when" >>"$plans"; done
done
aimed=$(wc -l <"$plans")
for _ in $(seq 1 $((kills > aimed ? kills - aimed : 0))); do
  # Every other random kill also kills the restart after it, somewhere in its first 0.2 s.
  restart_kill=""
  [ $((RANDOM % 2)) = 0 ] && restart_kill=$(printf '0.%03d' $((RANDOM % 200)))
  echo "time $(printf '0.%03d' $((RANDOM % (run_ms < 999 ? run_ms + 1 : 1000)))) $restart_kill" >>"$plans"
done

restart_kills=$(awk '$1 == "time" && NF == 3' "$plans" | wc -l)
lanes=$(jobs)
[ "$lanes" -gt 4 ] && lanes=4
log "kill harness: $kills runs killed ($aimed aimed at the $renames writes of a ${run_ms} ms run," \
  "the rest at random moments, $restart_kills of their restarts killed too), $lanes at a time"
start=$(date +%s)
failures="$work/failures"
: >"$failures"
for lane in $(seq 1 "$lanes"); do
  mkdir -p "$work/lane$lane"
  (awk -v lanes="$lanes" -v lane="$lane" 'NR % lanes == lane - 1' "$plans" | while read -r how at when; do
    # The shell's notes on killed children are noise here.
    cycle "$work/lane$lane" "$how" "$at" "$when" >>"$failures" 2>/dev/null || true
  done) &
done
wait
seconds=$(($(date +%s) - start))
if [ -s "$failures" ]; then
  head -n 20 "$failures" >&2
  log "kill harness FAILED: $(wc -l <"$failures") of $kills kills broke a rule (in ${seconds} s); kept in $work"
  exit 1
fi
log "kill harness: $((kills + restart_kills)) kills, every file loaded and nothing went back," \
  "in ${seconds} s"
rm -rf "$work"
