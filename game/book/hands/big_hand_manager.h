// The big hand: it carries the whole doll between the book, the episode card and the diary.
// Its hand-in and hand-out move in its parent's space (it is parented to the doll while it
// carries her); its follows move in the world.
#pragma once

#include "game/book/hands/animated_hand.h"

namespace game {

class BigHandManager : public engine::Behaviour<BigHandManager, AnimatedHand> {
public:
  static inline engine::Ref<BigHandManager> instance; // set when created

  // To (x, y, z) of its parent's space in 1 s, linear, then onComplete.
  void HandIn(float x, float y, float z, std::function<void()> onComplete = {});
  void HandIn(engine::Vec3 target, std::function<void()> onComplete = {}) {
    HandIn(target.x, target.y, target.z, std::move(onComplete));
  }
  // After `startingDelay`: back to the (world) rest point 20 units nearer in 2 s while shrinking
  // to initialScale, then let go of the object it was parented to.
  void HandOut(float startingDelay);
  void ScaleUp();   // to pickedItemScale in 0.1 s
  void ScaleDown(); // to initialScale in 0.25 s
  void FollowItem(float x, float y, float z);
  void FollowItemWithLerp(float x, float y, float z, float duration); // the default ease
  void HandHoldAnim(); // "Hold" without returning the animator to its first state
  void HandReleaseAnim();

protected:
  void Awake() override;
};

} // namespace game
