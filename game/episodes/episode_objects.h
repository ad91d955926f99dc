// Small helpers the episode scripts share for their scene-wired objects, each of which may be
// absent (an absent object or clip is skipped, as every episode's content may leave one out).
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/state/app_constants.h"

namespace game {

inline void ShowOrHide(const engine::Ref<engine::GameObject> &object, bool shown) {
  if (engine::GameObject *go = object.get()) go->SetActive(shown);
}

// An episode's own sound source plays its clips only while sound effects are on.
inline void PlayEpisodeSound(const engine::Ref<engine::AudioSource> &source,
                             const engine::AudioClipPtr &clip) {
  engine::AudioSource *s = source.get();
  if (AppConstants.isSound && s && clip) s->PlayOneShot(clip);
}

} // namespace game
