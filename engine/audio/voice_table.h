// The bookkeeping every mixer needs: which voices exist, their settings, and how long each has
// sounded. Time is the game clock's unscaled time (real time in a window, the fixed step
// headless), held while a voice or the master is paused, so a null mixer can say exactly when a
// clip ends and the SDL mixer can report a position without asking the audio thread.
#pragma once

#include <unordered_map>

#include "engine/audio/mixer.h"

namespace engine::detail {

struct Voice {
  AudioClipPtr clip;
  float volume = 1;
  bool loop = false;
  bool paused = false;
  double sounded = 0;     // seconds sounded up to `since`
  double since = 0;       // when the current run of sounding began
  bool running = true;    // sounding now (neither the voice nor the master is paused)
  int channel = -1;       // the backend's channel, when it has one

  double Elapsed(double now) const { return sounded + (running ? now - since : 0.0); }
  bool Finished(double now) const { return !loop && Elapsed(now) >= clip->length(); }
  double Position(double now) const;
  void SetRunning(bool run, double now);
};

class VoiceTable {
public:
  VoiceId Add(AudioClipPtr clip, float volume, bool loop, bool masterPaused, double now);
  Voice *Find(VoiceId id);
  const Voice *Find(VoiceId id) const;
  void Remove(VoiceId id) { voices_.erase(id); }

  // Pausing is recorded on the voice; the master pause is applied to all of them.
  void SetPaused(Voice &voice, bool paused, double now);
  void SetMasterPaused(bool paused, double now);
  bool masterPaused() const { return masterPaused_; }

  VoiceState StateOf(const Voice &voice, double now) const;
  // Drops voices whose clip has played out.
  void RemoveFinished(double now) {
    RemoveIf([now](VoiceId, const Voice &voice) { return voice.Finished(now); });
  }
  template <class P> void RemoveIf(P &&pred) {
    std::erase_if(voices_, [&](const auto &entry) { return pred(entry.first, entry.second); });
  }

  template <class F> void ForEach(F &&f) {
    for (auto &[id, voice] : voices_) f(id, voice);
  }
  template <class F> void ForEach(F &&f) const {
    for (const auto &[id, voice] : voices_) f(id, voice);
  }
  size_t size() const { return voices_.size(); }

private:
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  bool masterPaused_ = false;
};

} // namespace engine::detail
