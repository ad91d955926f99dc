/*
 * Blinks through one yoyo alpha tween, set up in Start.
 */
#include "game/shell/sprite_blink_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/fades.h"

namespace game {

void SpriteBlinkAnimator::Start() {
  auto *sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) {
    engine::Log::Warning("[SpriteBlinkAnimator] no SpriteRenderer on '" + name() + "'");
    return;
  }
  // Each blink needs two loops, out and back: 3 blinks of 0.5 second fades make 6 loops lasting 3
  // seconds.
  FadeAlpha(sprite, 0, blinkDuration)
      .SetLoops(2 * blinkCount, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .OnComplete([sprite] { SetAlpha(sprite, 1); });
}

} // namespace game
