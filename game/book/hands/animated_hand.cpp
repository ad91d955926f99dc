/*
 * Captures a hand's rest point and scale, derives from them the larger holding scale and the
 * target for the way out, and fires the hold and release triggers on the animator found two levels
 * down.
 */
#include "game/book/hands/animated_hand.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

// Call it once, before anything else scales the hand: it reads the current scale and then enlarges
// it, so a second call would turn 1.2 into 1.44.
void AnimatedHand::TakeRestPose(bool localSpace, bool scaleDepth) {
  constexpr float kPickedUp = 1.2f;
  engine::Transform *tr = transform();
  handInitialPos = localSpace ? tr->localPosition() : tr->position();
  initialScale = tr->localScale();
  pickedItemScale = {initialScale.x * kPickedUp, initialScale.y * kPickedUp,
                     scaleDepth ? initialScale.z * kPickedUp : initialScale.z};
  tr->SetLocalScale(pickedItemScale);
  engine::Transform *visible = tr->GetChild(0);
  engine::Transform *posed = visible ? visible->GetChild(0) : nullptr;
  myAnimator = posed ? posed->gameObject()->GetComponent<engine::Animator>() : nullptr;
  if (!myAnimator) engine::Log::Warning("[" + name() + "] the hand has no animator on its pose");
}

engine::Vec3 AnimatedHand::RestAtOwnDepth() const {
  return {handInitialPos.x, handInitialPos.y, transform()->position().z};
}

void AnimatedHand::PlayHold(bool reset) {
  engine::Animator *animator = myAnimator.get();
  if (!animator) return;
  if (reset) animator->Rebind();
  animator->SetTrigger(kHoldTrigger);
}

void AnimatedHand::PlayRelease() {
  if (engine::Animator *animator = myAnimator.get()) animator->SetTrigger(kReleaseTrigger);
}

} // namespace game
