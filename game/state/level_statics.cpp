#include "game/state/level_statics.h"

#include "game/state/app_constants.h"
#include "game/state/story_progress.h"

#include <vector>

namespace game {

namespace {
// Function-local, so registrations from other files' static initialisers find it built.
std::vector<LevelStatics::Reset> &LevelResets() {
  static std::vector<LevelStatics::Reset> resets;
  return resets;
}
std::vector<LevelStatics::Reset> &ProcessResets() {
  static std::vector<LevelStatics::Reset> resets;
  return resets;
}
// The global flags record has no file of its own to register from, so its entries are here:
// the flags a level sets while it runs, then the whole record and the story's place for a new
// process.
const LevelStatic<bool> kCanFlipBook{AppConstants.canFlipBook, true};
const LevelStatic<bool> kRotatingPage{AppConstants.isRotatingBookPage, false};
const LevelStatic<bool> kLipstickBusy{AppConstants.IsLipstickBusy, false};
const LevelStatic<bool> kDialogueOpened{AppConstants.IsDialogueOpened, false};
const LevelStatic<bool> kUiClickable{AppConstants.isUiClickable, true};
const ProcessReset kAppConstantsProcessReset{[] {
  ResetAppConstants();
  ResetStoryProgress();
}};

} // namespace

void LevelStatics::AddLevelReset(Reset reset) { LevelResets().push_back(std::move(reset)); }

void LevelStatics::AddProcessReset(Reset reset) { ProcessResets().push_back(std::move(reset)); }

void LevelStatics::ResetLevel() {
  for (const Reset &reset : LevelResets()) reset();
}

void LevelStatics::ResetProcess() {
  ResetLevel();
  for (const Reset &reset : ProcessResets()) reset();
}

} // namespace game
