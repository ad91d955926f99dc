// The makeup screen's hand: it carries the face-cream tube and the tissue. Its first child is
// the visible hand, hidden whenever the hand is at rest. It keeps its own depth throughout.
#pragma once

#include "engine/core/game_object.h"
#include "engine/tween/tween_handle.h"
#include "game/book/hands/animated_hand.h"

namespace game {

class MakeUpModeHand : public engine::Behaviour<MakeUpModeHand, AnimatedHand> {
public:
  static inline engine::Ref<MakeUpModeHand> instance; // set when created

  engine::Ref<engine::GameObject> myHandObject; // child 0, found and hidden when created
  engine::Tween makeUpHandDrag;                 // the running follow movement

  // Stops every movement, shows the hand and comes to (x, y) in 0.2 s, linear, then onComplete.
  void HandIn(float x, float y, float z, std::function<void()> onComplete = {});
  void HandIn(engine::Vec3 target, std::function<void()> onComplete = {}) {
    HandIn(target.x, target.y, target.z, std::move(onComplete));
  }
  // Allows page flips at once; after `startingDelay` goes back to rest in 0.2 s and hides.
  void HandMoveOutwithDelay(float startingDelay);
  void ScaleUp();   // to pickedItemScale in 0.1 s
  void ScaleDown(); // to initialScale in 0.25 s
  void FollowItem(float x, float y, float z);
  // Stops the previous follow, then moves to (x, y) in 0.1 s, linear.
  void FollowItemWithLerp(float x, float y);
  void HandHoldAnim(); // from the animator's first state
  void HandReleaseAnim();

protected:
  void Awake() override;
};

} // namespace game
