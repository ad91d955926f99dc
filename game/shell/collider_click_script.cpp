/*
 * Turns a collider press into a single click by setting a latch before the callback runs; OnEnable
 * clears it.
 */
#include "game/shell/collider_click_script.h"

#include "engine/core/game_object.h"
#include "game/shell/fades.h"
#include "game/state/app_constants.h"

namespace game {

void ColliderClickScript::Awake() {
  if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
}

void ColliderClickScript::OnMouseDown() {
  if (isClicked) return;
  if (isGameoverPcScreen) {
    // Leaving before the latch is set keeps the sprite pressable.
    if (AppConstants.noThanksBtnClicked) return;
    GamerRoomZoom::isZoomingInProcess = false;
  }
  isClicked = true;
  if (engine::SpriteRenderer *s = sprite.get()) {
    engine::tween::Kill(s);
    engine::Sequence dim = engine::tween::NewSequence();
    dim.Append(FadeAlpha(s, 0.5f, 0.5f)).Append(FadeAlpha(s, 1, 0.5f));
    // Bound to the sprite, so that the Kill above finds it on a later press.
    dim.SetTarget(s);
  }
  if (onButtonClick) onButtonClick();
}

} // namespace game
