/*
 * Maps each makeup tool to one process-wide bool that marks it as working, and sets, tests and
 * clears these bools. The level reset is registered during static initialisation, before any level
 * starts.
 */
#include "game/makeup/makeup_statics.h"

#include "game/state/level_statics.h"
#include "game/story/game_manager.h"

namespace game {

namespace {
// The lipstick's own flag; AppConstants.IsLipstickBusy mirrors it for the tick buttons.
bool lipstickBusy = false;
} // namespace

// Returns a reference, so a caller can read or write the flag. EyeItem leaves the switch and gets
// the flag after it.
bool &BusyFlagOf(MakeUpTool tool) {
  switch (tool) {
  case MakeUpTool::TubeOrTissue: return MakeUpToolFlags::isFaceTubeOrTissueApplying;
  case MakeUpTool::EyeShade: return PaletteToolFlags::IsEyeShadeToolApplying;
  case MakeUpTool::FaceBlush: return PaletteToolFlags::IsFaceBlushWorking;
  case MakeUpTool::Lipstick: return lipstickBusy;
  case MakeUpTool::EyeItem: break;
  }
  return MakeUpToolFlags::isItemReadyToPlace;
}

void SetBusy(MakeUpTool tool, bool busy) {
  BusyFlagOf(tool) = busy;
  if (tool == MakeUpTool::Lipstick) AppConstants.IsLipstickBusy = busy;
}

// The lipstick's flag and its mirror are both tested, so either one alone refuses a press.
bool AnyMakeUpToolBusy() {
  return MakeUpToolFlags::isFaceTubeOrTissueApplying || PaletteToolFlags::IsEyeShadeToolApplying ||
         PaletteToolFlags::IsFaceBlushWorking || lipstickBusy || AppConstants.IsLipstickBusy ||
         MakeUpToolFlags::isItemReadyToPlace;
}

// Goes through SetBusy so that the lipstick's mirror is cleared with its flag.
void ResetMakeUpLevelStatics() {
  for (MakeUpTool tool : {MakeUpTool::TubeOrTissue, MakeUpTool::EyeShade, MakeUpTool::FaceBlush,
                          MakeUpTool::Lipstick, MakeUpTool::EyeItem})
    SetBusy(tool, false);
  MakeUpToolFlags::handTutorialShown = false;
  GameManager::isMakeUpStarted = false;
  GameManager::MakeUpItemPlaced = false;
}

namespace {
// Every tool reaches this file, so it is linked whenever the makeup step is.
const bool kMakeUpLevelReset = (LevelStatics::AddLevelReset(ResetMakeUpLevelStatics), true);
} // namespace

} // namespace game
