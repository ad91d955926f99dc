#include "game/battle/battle_controller_link.h"

#include "game/state/level_statics.h"

namespace game {

namespace {
using Link = BattleControllerLink;
const LevelStatic<bool> kItemPlaced{Link::isItemPlacedOnCharacter, false};
const LevelStatic<bool> kFirstItem{Link::DressUpItemPlaced, false};
const ProcessReset kProcess{[] {
  Link::itempickCount = 0;
  Link::isMakeUpStarted = false;
  Link::MakeUpItemPlaced = false;
  BattleEvents::ClearAll();
}};
} // namespace

Book::HostFlags BattleControllerLink::Flags() {
  return {isItemPlacedOnCharacter, DressUpItemPlaced, itempickCount, isMakeUpStarted,
          MakeUpItemPlaced};
}

Book::DollSpots BattleControllerLink::Spots() {
  return {.makeUp = characterForMakeUpTr.get(),
          .route = Book::AfterMakeUpRoute::BattleSide,
          .left = character_After_MakeUpTr_Left.get(),
          .right = character_After_MakeUpTr_Right.get(),
          .hiddenAfterMakeUp = TopUi.get()};
}

} // namespace game
