/*
 * Plays clips on the game clock alone. Calls read the unscaled time and hand it to the shared
 * voice table, which works out from it whether a voice has ended and how far it has got. A
 * finished voice stays in the table until Update, but already reports Stopped and position 0.
 */
#include "engine/audio/null_mixer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

namespace {
double Now() { return Time::unscaledTime(); }
} // namespace

VoiceId NullMixer::Play(const AudioClipPtr &clip, float volume, bool loop) {
  if (!clip) return 0;
  // A voice started during a master pause is held at position 0 until the pause ends.
  return voices_.Add(clip, volume, loop, voices_.masterPaused(), Now());
}

void NullMixer::SetPaused(VoiceId voice, bool paused) {
  if (detail::Voice *v = voices_.Find(voice)) voices_.SetPaused(*v, paused, Now());
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
  if (detail::Voice *v = voices_.Find(voice)) v->volume = volume;
}

VoiceState NullMixer::State(VoiceId voice) const {
  const detail::Voice *v = voices_.Find(voice);
  return v ? voices_.StateOf(*v, Now()) : VoiceState::Stopped;
}

double NullMixer::Position(VoiceId voice) const {
  const detail::Voice *v = voices_.Find(voice);
  return v && !v->Finished(Now()) ? v->Position(Now()) : 0.0;
}

void NullMixer::SetMasterPaused(bool paused) { voices_.SetMasterPaused(paused, Now()); }

void NullMixer::Update() { voices_.RemoveFinished(Now()); }

std::vector<NullMixer::VoiceInfo> NullMixer::Voices() const {
  std::vector<VoiceInfo> out;
  const double now = Now();
  voices_.ForEach([&](VoiceId id, const detail::Voice &v) {
    if (v.Finished(now)) return;
    out.push_back({id, v.clip->name(), v.volume, v.loop, voices_.StateOf(v, now),
                   v.Position(now)});
  });
  // The table has no order; ids count up, so this lists voices oldest first.
  std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
  return out;
}

} // namespace engine
