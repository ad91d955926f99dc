// The drag hand: it carries the clothing stickers, the makeup brushes, lipsticks and eye
// stickers, the nail tools and the soap. Positions are world positions.
#pragma once

#include "engine/tween/tween_handle.h"
#include "game/book/hands/animated_hand.h"

namespace game {

class HandDragManager : public engine::Behaviour<HandDragManager, AnimatedHand> {
public:
  static inline engine::Ref<HandDragManager> instance; // set when created

  engine::Tween handDragTween; // the running hand-in (or hand-out) movement
  engine::Tween dragTween;     // the running follow movement

  static constexpr float kHandInSeconds = 0.2f;

  // Comes to (x, y, z) in `duration` seconds, linear, then calls onComplete. Stops the previous
  // hand-in and a hand-out still waiting or running.
  void HandIn(float x, float y, float z, std::function<void()> onComplete = {},
              float duration = kHandInSeconds);
  void HandIn(engine::Vec3 target, std::function<void()> onComplete = {},
              float duration = kHandInSeconds) {
    HandIn(target.x, target.y, target.z, std::move(onComplete), duration);
  }
  // After `startingDelay` seconds, back to the rest point at its own depth in 0.2 s.
  void HandOut(float startingDelay);
  void ScaleUp();   // to pickedItemScale in 0.2 s after 0.1 s
  void ScaleDown(); // to initialScale in 0.25 s
  void FollowItem(float x, float y, float z);
  // Stops the previous follow, then moves to (x, y, z) in `duration`, linear.
  void FollowItemWithLerp(float x, float y, float z, float duration);
  void HandHoldAnim(); // from the animator's first state
  void HandReleaseAnim();
  // Stops every movement and stands at the rest point at its own depth at once.
  void SetOutPosition();

protected:
  void Awake() override;
};

} // namespace game
