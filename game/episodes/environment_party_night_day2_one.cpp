/*
 * Logs a message when the press comes, and nothing more.
 */
#include "game/episodes/environment_party_night_day2_one.h"

#include "engine/core/log.h"

namespace game {

void Environment_PartyNightDay2_One::OnPressed() { engine::Log::Message("Set next level"); }

} // namespace game
