// What the book needs of modules that arrive later: the makeup tools' flags.
// Each module points its own names at the link here (so the names below are that class's names
// too); until a module exists its flags stay false.
#pragma once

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
