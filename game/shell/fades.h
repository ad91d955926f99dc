// Fades the shell's effects share: the alpha of anything with a tint (sprites, UI images,
// texts) or of a canvas group, and the volume of an audio source. Bound to their target, so they
// end with it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/colorable.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <concepts>

namespace game {

template <class C>
requires std::derived_from<C, engine::Object> && std::derived_from<C, engine::Colorable>
    engine::Tween FadeAlpha(C *target, float alpha, float duration) {
  return engine::tween::To(
      engine::Ref<engine::Object>(target), [target] { return target->color().a; },
      // Overshooting eases (back) would push alpha past its range.
      [target](float a) { target->SetColor(target->color().WithAlpha(std::clamp(a, 0.0f, 1.0f))); },
      alpha, duration);
}

template <class C>
requires std::derived_from<C, engine::Colorable>
void SetAlpha(C *target, float alpha) { target->SetColor(target->color().WithAlpha(alpha)); }

inline engine::Tween FadeGroup(engine::ui::CanvasGroup *group, float alpha, float duration) {
  return engine::tween::To(
      engine::Ref<engine::Object>(group), [group] { return group->alpha; },
      [group](float a) { group->alpha = std::clamp(a, 0.0f, 1.0f); }, alpha, duration);
}

inline engine::Tween FadeVolume(engine::AudioSource *source, float volume, float duration) {
  return engine::tween::To(
      engine::Ref<engine::Object>(source), [source] { return source->volume(); },
      [source](float v) { source->SetVolume(v); }, volume, duration);
}

} // namespace game
