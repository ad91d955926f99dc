#include "game/makeup/makeup_statics.h"

#include "game/makeup/makeup_level.h"

namespace game {

namespace {
// The lipstick's own flag; AppConstants.IsLipstickBusy mirrors it for the tick buttons.
bool lipstickBusy = false;
} // namespace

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

bool AnyMakeUpToolBusy() {
  return MakeUpToolFlags::isFaceTubeOrTissueApplying || PaletteToolFlags::IsEyeShadeToolApplying ||
         PaletteToolFlags::IsFaceBlushWorking || lipstickBusy || AppConstants.IsLipstickBusy ||
         MakeUpToolFlags::isItemReadyToPlace;
}

void ResetMakeUpLevelStatics() {
  for (MakeUpTool tool : {MakeUpTool::TubeOrTissue, MakeUpTool::EyeShade, MakeUpTool::FaceBlush,
                          MakeUpTool::Lipstick, MakeUpTool::EyeItem})
    SetBusy(tool, false);
  MakeUpToolFlags::handTutorialShown = false;
  MakeUpLevel::ResetLevelFlags();
}

} // namespace game
