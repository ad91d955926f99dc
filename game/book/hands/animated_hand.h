// The shape the three carrying hands share: a rest point off screen, the scale they were made
// with and the larger one they wear while holding, and the animator that closes and opens the
// fingers ("Hold", "Release").
//
//   hand root (the manager)          rest position, starts at pickedItemScale
//   └─ child 0                       the visible hand
//      └─ child 0                    the animator with the triggers "Hold" and "Release"
//
// The hands are pure presentation: they move, scale and animate when told to and report the
// end of a move through the caller's completion callback; the driving components decide where
// and when.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

#include <functional>

namespace game {

class AnimatedHand : public engine::Component {
public:
  engine::Ref<engine::Animator> myAnimator; // found when created
  engine::Vec3 handInitialPos{};            // the rest point, taken when created
  engine::Vec3 initialScale{1, 1, 1};       // taken when created
  engine::Vec3 pickedItemScale{1, 1, 1};    // worn while holding; the hand starts with it

  static constexpr const char *kHoldTrigger = "Hold";
  static constexpr const char *kReleaseTrigger = "Release";

protected:
  // Takes the rest pose (world position, or local for a hand that moves in its parent's space)
  // and the scale, sets pickedItemScale to 1.2 times it (its depth too, or not) and wears it.
  void TakeRestPose(bool localSpace, bool scaleDepth);
  // From the rest pose: the hand's own depth (its current z) with the rest point's x and y.
  engine::Vec3 RestAtOwnDepth() const;
  // "Hold" after returning the animator to its first state, or without the reset.
  void PlayHold(bool reset);
  void PlayRelease();
};

} // namespace game
