#include "game/episodes/environment_wedding_one.h"

#include "engine/core/log.h"
#include "game/state/game_prefs.h"

#include <string>

namespace game {

// The state the jump is about to store.
void Environment_Wedding_One::OnPressed() {
  engine::Log::Message(std::to_string(GamePrefs::Get(PrefKeys::CurrentLevelState) + 1) + "size");
}

} // namespace game
