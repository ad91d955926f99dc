/*
 * Keeps each voice's time as a banked total plus the current run, so nothing has to tick per
 * frame. A voice runs while neither its own pause nor the master pause holds it, and both setters
 * work that out again from the two flags.
 */
#include "engine/audio/voice_table.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

double Voice::Position(double now) const {
  const double elapsed = Elapsed(now);
  const double length = clip->length();
  if (length <= 0) return 0;
  // At 5 s into a 2 s clip, a loop is at 1 and a one-shot stays at 2.
  return loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void Voice::SetRunning(bool run, double now) {
  if (run == running) return;
  // Started at 10, paused at 12 and resumed at 15, a voice has banked 2, so at 16 Elapsed gives 2
  // + 1 = 3.
  if (running) sounded += now - since;
  since = now;
  running = run;
}

VoiceId VoiceTable::Add(AudioClipPtr clip, float volume, bool loop, bool masterPaused,
                        double now) {
  const VoiceId id = nextId_++;
  Voice &voice = voices_[id];
  voice.clip = std::move(clip);
  voice.volume = volume;
  voice.loop = loop;
  voice.since = now;
  voice.running = !masterPaused;
  return id;
}

Voice *VoiceTable::Find(VoiceId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

const Voice *VoiceTable::Find(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void VoiceTable::SetPaused(Voice &voice, bool paused, double now) {
  voice.paused = paused;
  voice.SetRunning(!paused && !masterPaused_, now);
}

void VoiceTable::SetMasterPaused(bool paused, double now) {
  masterPaused_ = paused;
  for (auto &[id, voice] : voices_) voice.SetRunning(!voice.paused && !paused, now);
}

VoiceState VoiceTable::StateOf(const Voice &voice, double now) const {
  if (voice.Finished(now)) return VoiceState::Stopped;
  return voice.paused ? VoiceState::Paused : VoiceState::Playing;
}

} // namespace engine::detail
