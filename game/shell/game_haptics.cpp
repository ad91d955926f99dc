/*
 * Every named tap passes through Play, which reads the setting on each call.
 */
#include "game/shell/game_haptics.h"

#include "game/state/app_constants.h"

namespace game {

bool GameHaptics::Play(engine::HapticPattern pattern) {
  if (!AppConstants.isHaptic) return false;
  engine::Haptics::Play(pattern);
  return true;
}

} // namespace game
