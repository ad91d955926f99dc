// Environment_GamerRoom: the gamer-room episode. A press on the computer's screen zooms the card
// into it, the runner game (DinoGameController) takes the screen, and leaving the runner zooms
// back out and completes the episode.
//
// The zoom guard (isZoomingInProcess, shared with the computer's press) is cleared when the
// zoom-out ends and when the episode starts, so a second pass through the story can enter the
// runner again. Entering runs once per episode, and leaving while a zoom runs is ignored, so
// leaving twice completes the episode once.
#pragma once

#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "game/episodes/environment_base_class.h"
#include "game/shell/collider_click_script.h"

namespace game {

class Environment_GamerRoom : public engine::Behaviour<Environment_GamerRoom, EnvironmentBaseClass>,
                              public GamerRoomZoom {
public:
  static constexpr float kEnterDelay = 2, kZoomInSeconds = 2, kFadeSeconds = 1, kZoomOutSeconds = 1;

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> gameComputerZoomTr;     // the card's scale and place zoomed in
  engine::Ref<engine::ui::Image> fadingLayer;            // full screen, clear until a zoom fades it
  engine::Ref<engine::GameObject> gameoverScreen;        // the computer's screen on the card
  engine::Ref<engine::GameObject> dinoGameEnvironmentBg; // the runner game, hidden until entered

  // ---- operations -----------------------------------------------------------------------------
  void EnvironmentTasksStarted() override;
  // The computer's screen was pressed: the zoom in starts two seconds later. Once per episode.
  void StartPlayingGame();
  void EnterTheGame();
  // The runner's exit: the zoom out, then the completion.
  void ExitTheGame();

private:
  engine::Routine ZoomIn();
  engine::Routine ZoomOut();
  void Fade(float alpha, float delay);

  bool playRequested = false;
};

} // namespace game
