// What the doll needs of screens other modules build: the battle controller, the battle's style
// screen and the story episode's card. Each module derives its class from the link here
// (BattleGameManager, RandomScreenScript, EnvironmentBaseClass); until it exists the link is
// absent and the doll logs as it would for a missing scene object.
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

class BattleGameManager; // the battle controller; its hub of events is the battle twin set

using BattleEvents = HubEvents<BattleGameManager>;

// BattleGameManager.
class BattleControllerLink : public engine::Component {
public:
  static inline engine::Ref<BattleControllerLink> Instance; // absent outside a battle

  AppliedItems AppliedItemsData;
  engine::Ref<DollLink> modelScript;
  // Where the doll stands for makeup and, after it, on the side the player picked.
  engine::Ref<engine::Transform> characterForMakeUpTr, character_After_MakeUpTr_Left,
      character_After_MakeUpTr_Right;
  engine::Ref<engine::GameObject> TopUi;

  virtual void ShowParticles(engine::Vec3 position) = 0; // world position

  // What the stickers read and call.
  static inline bool isItemPlacedOnCharacter = false;
  std::shared_ptr<ItemDataSO> currentItemData; // the battle book's catalogue
  int selectedColorId = 0;                     // the theme colour: the battle book's data file
  bool isSpecialDressApplied = false;
  virtual void PageIsFlipped() = 0;
  // A sticker landed in `slot`: true once the battle's slots are dressed.
  virtual bool IsDressingCompleted(BookItemTypeMain slot) = 0;
};

// RandomScreenScript: which side the player picked.
enum class dollStyleSelected : int { leftSideSelected = 0, rightSideSelected = 1 };

class StyleScreenLink : public engine::Component {
public:
  static inline engine::Ref<StyleScreenLink> instance;
  dollStyleSelected dollStyleEnum = dollStyleSelected::leftSideSelected;
  // Brings the style screen back with the other doll coming to `position` (world).
  virtual void ReverseAnimateTheStyleScreen(engine::Vec3 position) = 0;
};

// EnvironmentBaseClass: the running story episode.
class EpisodeCardLink : public engine::Component {
public:
  static inline engine::Ref<EpisodeCardLink> Instance;
  engine::Ref<engine::Transform> characterTr; // the slot on the card that takes the doll
  virtual void MoveCardIn() = 0;
};

} // namespace game
