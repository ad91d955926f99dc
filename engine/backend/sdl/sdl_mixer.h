// Sound through SDL_mixer: one mixer channel per voice, chunks decoded once per file and kept.
// Positions come from the game clock (as in the null mixer); whether a voice still sounds comes
// from SDL_mixer itself.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/voice_table.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlMixer final : public Mixer {
public:
  // Opens the default audio device. On a machine without one (no sound card: SDL picks ALSA and
  // opening fails) it falls back to SDL's silent "dummy" driver, which still plays in real time;
  // if even that fails, the result is a NullMixer.
  static std::unique_ptr<Mixer> Create();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer &) = delete;
  SdlMixer &operator=(const SdlMixer &) = delete;

  std::string_view name() const override { return driver_; } // "pulseaudio", "alsa", "dummy"...
  VoiceId Play(const AudioClipPtr &clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void SetMasterPaused(bool paused) override;
  void SetMasterVolume(float volume) override;
  void Update() override;

private:
  explicit SdlMixer(std::string driver);
  Mix_Chunk *ChunkFor(const AudioClip &clip);
  int OpenChannel(Mix_Chunk *chunk, bool loop);
  // The voice, if it still owns a channel that is sounding (or paused).
  const detail::Voice *Live(VoiceId voice) const;
  void ApplyVolume(const detail::Voice &voice) const;

  std::string driver_;
  detail::VoiceTable voices_;
  std::vector<VoiceId> channelOwner_; // which voice each mixer channel last played
  std::unordered_map<std::string, Mix_Chunk *> chunks_; // by file; null for files that failed
  float masterVolume_ = 1;
};

} // namespace engine
