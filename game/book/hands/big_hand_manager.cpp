#include "game/book/hands/big_hand_manager.h"

#include "engine/tween/tween.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

void BigHandManager::Awake() {
  instance = this;
  TakeRestPose(true, true);
}

void BigHandManager::HandIn(float x, float y, float z, std::function<void()> onComplete) {
  engine::Tween move = tween::LocalMove(transform(), {x, y, z}, 1).SetEase(Ease::Linear);
  if (onComplete) move.OnComplete(std::move(onComplete));
}

void BigHandManager::HandOut(float startingDelay) {
  constexpr float kSeconds = 2;
  // The rest point is off screen in the world; taken as a point of the doll's space it lands
  // wherever the doll stands, on screen over the buttons that come next.
  engine::Vec3 rest{handInitialPos.x, handInitialPos.y, handInitialPos.z - 20};
  if (const engine::Transform *parent = transform()->parent())
    rest = parent->InverseTransformPoint(rest);
  tween::LocalMove(transform(), rest, kSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(startingDelay)
      .OnComplete([self = engine::Ref<BigHandManager>(this)] {
        if (self) self->transform()->SetParent(nullptr);
      });
  tween::Scale(transform(), initialScale, kSeconds).SetEase(Ease::Linear).SetDelay(startingDelay);
}

void BigHandManager::ScaleUp() {
  tween::Scale(transform(), pickedItemScale, 0.1f).SetEase(Ease::Linear);
}

void BigHandManager::ScaleDown() {
  tween::Scale(transform(), initialScale, 0.25f).SetEase(Ease::Linear);
}

void BigHandManager::FollowItem(float x, float y, float z) { transform()->SetPosition({x, y, z}); }

void BigHandManager::FollowItemWithLerp(float x, float y, float z, float duration) {
  tween::Move(transform(), {x, y, z}, duration);
}

void BigHandManager::HandHoldAnim() { PlayHold(false); }

void BigHandManager::HandReleaseAnim() { PlayRelease(); }

} // namespace game
