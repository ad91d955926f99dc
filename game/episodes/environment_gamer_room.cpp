/*
 * Zooms the card into the computer, swaps it for the runner game in the dark, and reverses this on
 * the way out. The two zooms are coroutines guarded by isZoomingInProcess.
 * AppConstants.isUiClickable is the shared flag between them: false lets the runner be left, and
 * true marks the exit as done.
 */
#include "game/episodes/environment_gamer_room.h"

#include "engine/tween/tween.h"
#include "game/episodes/episode_objects.h"
#include "game/shell/fades.h"
#include "game/state/app_constants.h"

namespace game {

void Environment_GamerRoom::EnvironmentTasksStarted() {
  isZoomingInProcess = false;
  EnvironmentBaseClass::EnvironmentTasksStarted();
}

void Environment_GamerRoom::StartPlayingGame() {
  if (playRequested) return;
  // Set before the delay, so presses during the two seconds don't queue a second entry.
  playRequested = true;
  Invoke("EnterTheGame", kEnterDelay, [this] { EnterTheGame(); });
}

void Environment_GamerRoom::EnterTheGame() {
  if (isZoomingInProcess || AppConstants.noThanksBtnClicked) return;
  isZoomingInProcess = true;
  StartCoroutine(ZoomIn());
}

engine::Routine Environment_GamerRoom::ZoomIn() {
  engine::Transform *card = environmentCardTr.get();
  if (const engine::Transform *zoom = gameComputerZoomTr.get(); card && zoom) {
    engine::tween::Scale(card, zoom->localScale(), kZoomInSeconds);
    engine::tween::LocalMove(card, zoom->localPosition(), kZoomInSeconds);
  }
  // Dark just as the zoom ends.
  Fade(1, kZoomInSeconds - kFadeSeconds);
  // The fade starts at 2 - 1 = 1 second and ends with the zoom at 2, so the swap below is hidden.
  co_await engine::WaitSeconds(kZoomInSeconds);
  isZoomingInProcess = false;
  AppConstants.isUiClickable = false;
  ShowOrHide(gameoverScreen, false);
  if (card) card->gameObject()->SetActive(false);
  ShowOrHide(dinoGameEnvironmentBg, true);
  Fade(0, 0);
}

void Environment_GamerRoom::ExitTheGame() {
  // The clickable flag is false only from the end of the zoom in, so an earlier exit is ignored.
  if (AppConstants.isUiClickable || isZoomingInProcess) return;
  isZoomingInProcess = true;
  StartCoroutine(ZoomOut());
}

engine::Routine Environment_GamerRoom::ZoomOut() {
  Fade(1, 0);
  co_await engine::WaitSeconds(kFadeSeconds);
  ShowOrHide(gameoverScreen, true);
  engine::Transform *card = environmentCardTr.get();
  if (card) card->gameObject()->SetActive(true);
  ShowOrHide(dinoGameEnvironmentBg, false);
  Fade(0, 0);
  if (card) {
    engine::tween::Scale(card, 1, kZoomOutSeconds);
    engine::tween::LocalMove(card, {0, 0, 0}, kZoomOutSeconds);
  }
  co_await engine::WaitSeconds(kZoomOutSeconds);
  isZoomingInProcess = false;
  if (!AppConstants.isUiClickable) {
    // Raised before completing, so another ExitTheGame() from here on returns at once.
    AppConstants.isUiClickable = true;
    EnvironmentTasksCompleted();
  }
}

void Environment_GamerRoom::Fade(float alpha, float delay) {
  engine::ui::Image *layer = fadingLayer.get();
  if (!layer) return;
  // Stops the layer's earlier fade, which could otherwise still be pulling its alpha the other
  // way.
  engine::tween::Kill(layer);
  FadeAlpha(layer, alpha, kFadeSeconds).SetDelay(delay);
}

} // namespace game
