/*
 * Switches the book's pages off and its cover on when enabled, then reverses both at the first
 * face-washed event, from story or battle.
 */
#include "game/makeup/make_up_book_activate.h"

#include "game/battle/battle_controller_link.h"
#include "game/story/game_manager.h"

namespace game {

void MakeUpBookActivate::OnEnable() {
  // Runs on every enable, so a re-enabled component locks the book again and waits for another
  // wash.
  DeActivateBook();
  GameManager::OnFaceWashed.Add(this, &MakeUpBookActivate::ActivateBook);
  BattleEvents::OnFaceWashed.Add(this, &MakeUpBookActivate::ActivateBook);
}

void MakeUpBookActivate::OnDisable() { StopListening(); }

void MakeUpBookActivate::StopListening() {
  GameManager::OnFaceWashed.Remove(this, &MakeUpBookActivate::ActivateBook);
  BattleEvents::OnFaceWashed.Remove(this, &MakeUpBookActivate::ActivateBook);
}

void MakeUpBookActivate::DeActivateBook() {
  if (Book::Pages *pages = makeUpBookPageController.get()) pages->SetEnabled(false);
  if (engine::GameObject *cover = canvasGroup.get()) cover->SetActive(true);
}

void MakeUpBookActivate::ActivateBook() {
  if (Book::Pages *pages = makeUpBookPageController.get()) pages->SetEnabled(true);
  if (engine::GameObject *cover = canvasGroup.get()) cover->SetActive(false);
  // One event is enough: both subscriptions go, and OnDisable may repeat the removal.
  StopListening();
}

} // namespace game
