/*
 * Starts sounds on the current mixer and steers them afterwards by voice id. Play and PlayOneShot
 * check the clip and the enabled state, then Start writes the trace record and asks the mixer for
 * a voice. The clip's id is kept in voice_ and the others in oneShots_ with their scales, and
 * later volume, pause and stop calls reach both through ForEachVoice. The mixer is looked up on
 * each call, so a source works, silently, with no audio service.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/trace.h"

namespace engine {

namespace {
Mixer *CurrentMixer() {
  AudioSystem *audio = AudioSystem::Find();
  return audio ? &audio->mixer() : nullptr;
}
} // namespace

// Voice ids are left behind because they belong to the original: a copy holding them would stop
// the original's sounds when destroyed.
AudioSource::AudioSource(const AudioSource &other) : Behaviour(other), def_(other.def_) {}

AudioSource::~AudioSource() {
  // A source destroyed without being disabled (a template, the end of the run) must not leave
  // its voices sounding.
  Stop();
}

void AudioSource::SetVolume(float volume) {
  def_.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  def_.mute = mute;
  ApplyVolume();
}

// Each voice's own scale is applied again: at volume 0.5 the clip gets 0.5 and a one-shot of scale
// 0.4 gets 0.2; muted, both get 0.
void AudioSource::ApplyVolume() {
  if (Mixer *mixer = CurrentMixer())
    ForEachVoice([&](VoiceId voice, float scale) { mixer->SetVolume(voice, VoiceVolume(scale)); });
}

VoiceId AudioSource::Start(const AudioClipPtr &clip, float scale, bool loop, bool oneShot) {
  // The record is built only for an open trace: building it allocates, and sounds play in
  // frames that must not.
  if (Trace::IsOpen())
    Trace::Record("sound", {{"clip", clip->name()},
                            {"source", name()},
                            {"volume", VoiceVolume(scale)},
                            {"loop", loop},
                            {"mute", def_.mute},
                            {"oneShot", oneShot}});
  Mixer *mixer = CurrentMixer();
  if (!mixer) {
    static bool warned = false;
    // The flag is shared by all sources, so the warning appears once per process.
    if (!std::exchange(warned, true))
      Log::Warning("[AudioSource] no audio service: call AudioSystem::Install(app) when the app "
                   "is set up; sounds are only traced");
    return 0;
  }
  return mixer->Play(clip, VoiceVolume(scale), loop);
}

void AudioSource::Play() {
  if (!def_.clip) {
    Log::Warning("[AudioSource] Play with no clip on '" + name() + "'");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("[AudioSource] cannot play on the disabled '" + name() + "'");
    return;
  }
  // voice_ is about to be overwritten; an old voice left running could no longer be reached by
  // Stop or SetVolume. One-shots play on.
  if (Mixer *mixer = CurrentMixer(); mixer && voice_) mixer->Stop(voice_);
  voice_ = Start(def_.clip, 1, def_.loop, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr &clip, float volumeScale) {
  if (!clip) {
    Log::Warning("[AudioSource] PlayOneShot with no clip on '" + name() + "'");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("[AudioSource] cannot play on the disabled '" + name() + "'");
    return;
  }
  // Forget the one-shots that ended, so a source that clicks all game keeps a short list.
  if (Mixer *mixer = CurrentMixer())
    std::erase_if(oneShots_, [mixer](const OneShot &shot) {
      return mixer->State(shot.voice) == VoiceState::Stopped;
    });
  // Voice 0 means nothing was started, so there is nothing to keep.
  if (VoiceId voice = Start(clip, volumeScale, false, true))
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
  if (Mixer *mixer = CurrentMixer()) ForEachVoice([&](VoiceId voice, float) { mixer->Stop(voice); });
  voice_ = 0;
  oneShots_.clear();
}

// Reaches only the voices held now. The source keeps no paused flag, so a sound started after
// Pause is not held by it.
void AudioSource::SetPaused(bool paused) {
  if (Mixer *mixer = CurrentMixer())
    ForEachVoice([&](VoiceId voice, float) { mixer->SetPaused(voice, paused); });
}

bool AudioSource::isPlaying() const {
  const Mixer *mixer = CurrentMixer();
  if (!mixer) return false;
  bool playing = false;
  ForEachVoice([&](VoiceId voice, float) {
    playing = playing || mixer->State(voice) == VoiceState::Playing;
  });
  return playing;
}

// Follows the clip's voice alone: with only one-shots sounding it gives 0.
float AudioSource::time() const {
  const Mixer *mixer = CurrentMixer();
  return mixer && voice_ ? float(mixer->Position(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
  // The clip is tested here so that a source without one does not log Play's warning each time it
  // is enabled.
  if (def_.playOnAwake && def_.clip) Play();
}

} // namespace engine
