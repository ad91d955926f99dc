/*
 * Gives the book its view of a battle level, the live flags and the doll's stops around makeup,
 * and registers how those flags are reset.
 */
#include "game/battle/battle_controller_link.h"

#include "game/state/level_statics.h"

namespace game {

namespace {
using BattleLink = BattleControllerLink;
// These two are registered with the level reset; the three below are cleared by the process reset.
const LevelStatic<bool> kBattleItemPlaced{BattleLink::isItemPlacedOnCharacter, false};
const LevelStatic<bool> kBattleDressUpItemPlaced{BattleLink::DressUpItemPlaced, false};
const ProcessReset kBattleProcessReset{[] {
  BattleLink::itempickCount = 0;
  BattleLink::isMakeUpStarted = false;
  BattleLink::MakeUpItemPlaced = false;
  BattleEvents::ClearAll();
}};
} // namespace

Book::HostFlags BattleControllerLink::Flags() {
  // Bound by position to references, so the order must match HostFlags; swapped bools would still
  // compile.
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
