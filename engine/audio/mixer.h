// The audio device as the engine sees it: voices that play clips. NullMixer (no device) and the
// SDL_mixer backend implement it; AudioSystem owns the one in use.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = uint64_t; // 0 is no voice; ids are never reused within a run

enum class VoiceState { Stopped, Playing, Paused };

class Mixer {
public:
  virtual ~Mixer() = default;
  virtual std::string_view name() const = 0;

  // Starts the clip from its beginning on a new voice; 0 (logged) when it cannot be played.
  // volume is 0..1, before the master volume.
  virtual VoiceId Play(const AudioClipPtr &clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Stopped once a voice has finished, was stopped, or was never known.
  virtual VoiceState State(VoiceId voice) const = 0;
  // Seconds into the clip (wrapping when looped); 0 once stopped.
  virtual double Position(VoiceId voice) const = 0;

  // The listener's controls: a master pause holds every voice (a voice paused on its own stays
  // paused when the master pause ends) and the master volume scales them all.
  virtual void SetMasterPaused(bool paused) = 0;
  virtual void SetMasterVolume(float volume) = 0;

  // Once per frame, after the updates: lets go of finished voices.
  virtual void Update() {}
};

} // namespace engine
