// The battle level controller's part that the shared components reach: it is the book's host in
// a battle. BattleGameManager derives from it (engine::Behaviour<BattleGameManager,
// BattleControllerLink>), installs itself when created (LevelStatics::ResetLevel();
// Book::BookHost::Install(*this);) and implements the operations the host leaves open (the
// completion rules, the tutorials, the particles, the badges). The data the host hands out is
// here, under the battle's own names.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/book/book_host.h"
#include "game/book/doll/model_script.h"
#include "game/book/doll/worn_items.h"
#include "game/economy/coins_manager.h"
#include "game/state/hub_events.h"
#include "game/state/item_data.h"
#include "game/state/level_links.h"

#include <memory>
#include <string_view>

namespace game {

// Its hub of events is a set of its own under the story controller's names, usable before the
// class is defined.
class BattleGameManager;
using BattleEvents = HubEvents<BattleGameManager>;

class BattleControllerLink : public engine::Component, public Book::BookHost {
public:
  AppliedItems AppliedItemsData;
  engine::Ref<ModelScript> modelScript;
  // Where the doll stands for makeup and, after it, on the side the player picked.
  engine::Ref<engine::Transform> characterForMakeUpTr, character_After_MakeUpTr_Left,
      character_After_MakeUpTr_Right;
  engine::Ref<engine::GameObject> TopUi;

  // What the stickers and the makeup tools set and read (BattleGameManager's statics).
  static inline bool isItemPlacedOnCharacter = false;
  static inline bool DressUpItemPlaced = false;
  static inline int itempickCount = 0;
  static inline bool isMakeUpStarted = false;
  static inline bool MakeUpItemPlaced = false;
  static inline int levelNum = 1;              // nothing changes it
  std::shared_ptr<ItemDataSO> currentItemData; // the battle book's catalogue
  int selectedColorId = 0;                     // the theme colour: the battle book's data file
  bool isSpecialDressApplied = false;

  // ---- the book's host: the data above ------------------------------------------------------
  EventHub &Hub() override { return BattleEvents::hub; }
  // Defined beside the level-reset registrations of the statics above, so that file is linked
  // whenever a battle controller is.
  Book::HostFlags Flags() override;
  engine::Event<int> &CoinShow() override { return BattleCoinLink::coinTextUpdateBattle; }
  std::string_view ControllerName() const override { return "BattleGameManager"; }
  std::shared_ptr<ItemDataSO> Catalogue() override { return currentItemData; }
  BookFile CatalogueFile() const override { return {BookShelf::Battle, selectedColorId}; }
  AppliedItems &WornItems() override { return AppliedItemsData; }
  ModelScript *Doll() override { return modelScript.get(); }
  void SetDoll(ModelScript *doll) override { modelScript = doll; }
  bool &SpecialDressApplied() override { return isSpecialDressApplied; }
  Book::DollSpots Spots() override;
  int DesignLevelNumber() const override { return levelNum; }
  bool AnnouncesPlacements() const override { return true; }
};

} // namespace game
