// What the book needs of modules that arrive later: the battle controller and the makeup tools.
// Each module points its own names at the link here (so the names below are that class's names
// too); until a module exists its link is simply absent or its flags stay false.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/story/hub_events.h"

namespace game {

// The battle level controller. Its hub of events is HubEvents<BattleGameManager>, a set of its
// own under the story controller's names, usable before the class is defined.
class BattleGameManager;
using BattleHub = HubEvents<BattleGameManager>;

// The operations the book calls on the battle controller; BattleGameManager derives from it
// (engine::Behaviour<BattleGameManager, BattleControllerLink>) and sets `instance` when created.
class BattleControllerLink : public engine::Component {
public:
  static inline engine::Ref<BattleControllerLink> instance; // absent outside a battle
  virtual void PageIsFlipped() = 0;
  virtual void RotateLevelNamePopUp() = 0;
  virtual void ShowDragTutorial() = 0;
  virtual void ShowParticles(engine::Vec3 position) = 0; // world position
};

// The makeup tools' busy flags that block page turns, and the lipstick hint the book resets
// (TubeAndTissueDragController.isFaceTubeOrTissueApplying,
// EyeItemDragController.isItemReadyToPlace, LipstickDragScript.handTutorialShown).
struct MakeUpToolFlags {
  static inline bool isFaceTubeOrTissueApplying = false;
  static inline bool isItemReadyToPlace = false;
  static inline bool handTutorialShown = false;
};

} // namespace game
