// Tweens: values that move over time, bound to the objects they animate.
//
//   #include "engine/tween/tween.h"
//   using namespace engine;
//   tween::Move(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//   Sequence pulse = tween::NewSequence();
//   pulse.Append(tween::Scale(transform(), 1.2f, 0.3f)).Append(tween::Scale(transform(), 1, 0.3f));
//   pulse.SetLoops(-1);
//   co_await tween::PunchScale(transform(), {0.2f, 0.2f, 0}, 0.4f, 1).WaitForCompletion();
//   tween::Kill(transform()); // every tween bound to it
//
// Where things are:
//   ease.h             the easing curves and their parameters
//   tween_handle.h     Tween and Sequence handles: settings, callbacks, control
//   tween_manager.h    the per-frame update and its contract; kill/complete by target
//   tween_value.h      tween::To, the generic getter/setter tween, and the value types
//   transform_tweens.h move, scale, rotate, punch, shake, jump
//
// Every tween starts with the OutQuad ease (sequences Linear), no delay, one loop, scaled time.
// Start values are read when the tween starts — on its first update after its delay — so a
// tween made now and delayed picks up whatever happened in between.
//
// Adding a tween kind for another component is one line on top of tween::To: bind it to the
// component, read and write through it, and capture it raw (the tween never calls a getter or
// setter after its target has died):
//
//   inline Tween Fade(SpriteRenderer *s, float alpha, float duration) {
//     return tween::To(s, [s] { return s->color().a; },
//                      [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, alpha, duration);
//   }
//
// The value type is whatever the getter returns (float, int, Vec2, Vec3, Color, Quat); a new
// value type needs a TweenTraits specialisation (tween_value.h).
#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_value.h"

namespace engine::tween {

// An empty sequence on the current manager; fill it on the frame it is made.
inline Sequence NewSequence() { return TweenManager::Current().CreateSequence(); }

// Shorthands on the current manager.
inline int Kill(const Object *target, bool complete = false) {
  return TweenManager::Current().Kill(target, complete);
}
inline int Complete(const Object *target) { return TweenManager::Current().Complete(target); }
inline bool IsTweening(const Object *target) { return TweenManager::Current().IsTweening(target); }
inline void KillAll(bool complete = false) { TweenManager::Current().KillAll(complete); }

} // namespace engine::tween
