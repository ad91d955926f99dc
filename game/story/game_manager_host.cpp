// The story level as the book's host: the controller's own fields and statics, handed out.
#include "game/book/doll/model_script.h"
#include "game/story/game_manager.h"

namespace game {

Book::HostFlags GameManager::Flags() {
  return {isItemPlacedOnCharacter, DressUpItemPlaced, itempickCount, isMakeUpStarted,
          MakeUpItemPlaced};
}

BookFile GameManager::CatalogueFile() const {
  return {BookShelf::Story, static_cast<int>(gameStates)};
}

bool GameManager::StickersAreFree() const {
  return gameStates == GamePlayStates_CurrentStory::Level12;
}

ModelScript *GameManager::Doll() { return dynamic_cast<ModelScript *>(modelScript.get()); }

void GameManager::SetDoll(ModelScript *doll) { modelScript = doll; }

Book::DollSpots GameManager::Spots() {
  return {.makeUp = characterForMakeUpTr.get(),
          .route = Book::AfterMakeUpRoute::EpisodeCard,
          .afterMakeUp = character_After_MakeUpTr.get()};
}

} // namespace game
