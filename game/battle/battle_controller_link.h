// The battle level controller as the book, the stickers and the doll see it before the battle
// mode is built. BattleGameManager derives from it (engine::Behaviour<BattleGameManager,
// BattleControllerLink>) and sets `Instance` when created; outside a battle it is absent.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/book/doll/worn_items.h"
#include "game/state/item_data.h"
#include "game/story/hub_events.h"
#include "game/story/level_links.h"

#include <memory>

namespace game {

// Its hub of events is a set of its own under the story controller's names, usable before the
// class is defined.
class BattleGameManager;
using BattleEvents = HubEvents<BattleGameManager>;

class BattleControllerLink : public engine::Component {
public:
  static inline engine::Ref<BattleControllerLink> Instance;

  AppliedItems AppliedItemsData;
  engine::Ref<DollLink> modelScript;
  // Where the doll stands for makeup and, after it, on the side the player picked.
  engine::Ref<engine::Transform> characterForMakeUpTr, character_After_MakeUpTr_Left,
      character_After_MakeUpTr_Right;
  engine::Ref<engine::GameObject> TopUi;

  // What the stickers read.
  static inline bool isItemPlacedOnCharacter = false;
  std::shared_ptr<ItemDataSO> currentItemData; // the battle book's catalogue
  int selectedColorId = 0;                     // the theme colour: the battle book's data file
  bool isSpecialDressApplied = false;

  virtual void PageIsFlipped() = 0;
  virtual void RotateLevelNamePopUp() = 0;
  virtual void ShowDragTutorial() = 0;
  virtual void ShowParticles(engine::Vec3 position) = 0; // world position
  // A sticker landed in `slot`: true once the battle's slots are dressed.
  virtual bool IsDressingCompleted(BookItemTypeMain slot) = 0;
};

} // namespace game
