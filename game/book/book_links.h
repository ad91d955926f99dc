// What the book needs of modules that arrive later: the battle controller (its link lives with
// the battle mode) and the makeup tools.
// Each module points its own names at the link here (so the names below are that class's names
// too); until a module exists its link is simply absent or its flags stay false.
#pragma once

#include "game/battle/battle_controller_link.h"

namespace game {

// The makeup tools' busy flags that block page turns, and the lipstick hint the book resets
// (TubeAndTissueDragController.isFaceTubeOrTissueApplying,
// EyeItemDragController.isItemReadyToPlace, LipstickDragScript.handTutorialShown).
struct MakeUpToolFlags {
  static inline bool isFaceTubeOrTissueApplying = false;
  static inline bool isItemReadyToPlace = false;
  static inline bool handTutorialShown = false;
};

} // namespace game
