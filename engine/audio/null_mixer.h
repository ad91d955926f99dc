// The mixer with no device: headless runs and tests. It keeps every voice's clip, volume and
// position on the game clock exactly as a device would play them, so "is it still playing" and
// "when did it end" have the same answers with or without sound.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/voice_table.h"

namespace engine {

class NullMixer final : public Mixer {
public:
  std::string_view name() const override { return "null"; }
  VoiceId Play(const AudioClipPtr &clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override { voices_.Remove(voice); }
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void SetMasterPaused(bool paused) override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }
  void Update() override;

  // What is sounding or paused now, for tests and tools.
  struct VoiceInfo {
    VoiceId id;
    std::string clip;
    float volume; // the voice's own, before the master volume
    bool loop;
    VoiceState state;
    double position;
  };
  std::vector<VoiceInfo> Voices() const;
  float masterVolume() const { return masterVolume_; }

private:
  detail::VoiceTable voices_;
  float masterVolume_ = 1;
};

} // namespace engine
