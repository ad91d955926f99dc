/*
 * Moves the drag hand through the world with tweens on its own transform. Hand-in and hand-out
 * share one handle, so starting either stops the other, while follows have a second handle and
 * scaling keeps none.
 */
#include "game/book/hands/hand_drag_manager.h"

#include "engine/tween/tween.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

void HandDragManager::Awake() {
  instance = this;
  TakeRestPose(false, true);
}

void HandDragManager::HandIn(float x, float y, float z, std::function<void()> onComplete,
                             float duration) {
  // The hand-out shares the slot: a sticker picked up while the last one's hand is still on
  // its way out keeps its hand.
  handDragTween.Kill();
  handDragTween = tween::Move(transform(), {x, y, z}, duration).SetEase(Ease::Linear);
  if (onComplete) handDragTween.OnComplete(std::move(onComplete));
}

void HandDragManager::HandOut(float startingDelay) {
  handDragTween.Kill();
  // The target is worked out now, not after the delay, so its z is the hand's depth at the time of
  // this call.
  handDragTween = tween::Move(transform(), RestAtOwnDepth(), kHandInSeconds)
                      .SetEase(Ease::Linear)
                      .SetDelay(startingDelay);
}

void HandDragManager::ScaleUp() {
  tween::Scale(transform(), pickedItemScale, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f);
}

void HandDragManager::ScaleDown() {
  tween::Scale(transform(), initialScale, 0.25f).SetEase(Ease::Linear);
}

void HandDragManager::FollowItem(float x, float y, float z) { transform()->SetPosition({x, y, z}); }

void HandDragManager::FollowItemWithLerp(float x, float y, float z, float duration) {
  dragTween.Kill();
  dragTween = tween::Move(transform(), {x, y, z}, duration).SetEase(Ease::Linear);
}

void HandDragManager::HandHoldAnim() { PlayHold(true); }

void HandDragManager::HandReleaseAnim() { PlayRelease(); }

void HandDragManager::SetOutPosition() {
  // Must come before the position is set: a move still running or waiting would carry the hand
  // away from the rest point again.
  tween::Kill(transform());
  transform()->SetPosition(RestAtOwnDepth());
}

} // namespace game
