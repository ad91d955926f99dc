/*
 * Shows the makeup hand for a carry and hides it again once it is back at rest. HandIn clears
 * whatever is running and activates the visible child, and the completion of HandMoveOutwithDelay
 * deactivates it. The z arguments are ignored, and each target takes the current depth instead.
 */
#include "game/book/hands/make_up_mode_hand.h"

#include "engine/tween/tween.h"
#include "game/state/app_constants.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

void MakeUpModeHand::Awake() {
  instance = this;
  TakeRestPose(false, false);
  engine::Transform *visible = transform()->GetChild(0);
  myHandObject = visible ? visible->gameObject() : nullptr;
  if (myHandObject) myHandObject->SetActive(false);
}

void MakeUpModeHand::HandIn(float x, float y, float, std::function<void()> onComplete) {
  // Must come first: a hand-out still waiting or running would finish later and hide the hand that
  // is shown here.
  tween::Kill(transform());
  if (myHandObject) myHandObject->SetActive(true);
  const float depth = transform()->position().z;
  engine::Tween move = tween::Move(transform(), {x, y, depth}, 0.2f).SetEase(Ease::Linear);
  if (onComplete) move.OnComplete(std::move(onComplete));
}

void MakeUpModeHand::HandMoveOutwithDelay(float startingDelay) {
  AppConstants.canFlipBook = true;
  tween::Move(transform(), RestAtOwnDepth(), 0.2f)
      .SetEase(Ease::Linear)
      .SetDelay(startingDelay)
      .OnComplete([hand = myHandObject] {
        // The callback owns a copy of the reference, so it needs nothing from the component; the
        // reference is empty when there was no child 0.
        if (hand) hand->SetActive(false);
      });
}

void MakeUpModeHand::ScaleUp() {
  tween::Scale(transform(), pickedItemScale, 0.1f).SetEase(Ease::Linear);
}

void MakeUpModeHand::ScaleDown() {
  tween::Scale(transform(), initialScale, 0.25f).SetEase(Ease::Linear);
}

void MakeUpModeHand::FollowItem(float x, float y, float) {
  transform()->SetPosition({x, y, transform()->position().z});
}

void MakeUpModeHand::FollowItemWithLerp(float x, float y) {
  makeUpHandDrag.Kill();
  makeUpHandDrag =
      tween::Move(transform(), {x, y, transform()->position().z}, 0.1f).SetEase(Ease::Linear);
}

void MakeUpModeHand::HandHoldAnim() { PlayHold(true); }

void MakeUpModeHand::HandReleaseAnim() { PlayRelease(); }

} // namespace game
