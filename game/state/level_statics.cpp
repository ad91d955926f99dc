#include "game/state/level_statics.h"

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
