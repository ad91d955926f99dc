/*
 * Hides the decoration on a story's second half, and otherwise grows it from nothing after a
 * delay.
 */
#include "game/episodes/idle_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/state/story_progress.h"
#include "game/state/story_state.h"

namespace game {

void IdleAnimation::Start() {
  if (IsSecondHalf(StoryProgress.gameStates)) {
    gameObject()->SetActive(false);
    return;
  }
  // Shrunk at once, before the delayed tween, so it stays unseen while waiting.
  transform()->SetLocalScale({0, 0, 0});
  engine::tween::Scale(transform(), {1, 1, 1}, kGrowSeconds)
      .SetDelay(kDelay)
      .SetEase(engine::Ease::InFlash);
}

} // namespace game
