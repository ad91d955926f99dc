/*
 * Steps the pair into place, then starts the notes, the dance and the countdown to completion
 * together.
 */
#include "game/episodes/environment_party_night_two.h"

namespace game {

void Environment_PartyNight_Two::ShowDancingSlider() {
  StepIn(-2, 1, [this] {
    if (engine::GameObject *notes = vfx.get()) notes->SetActive(true);
    isDancing = true;
    Invoke("LevelComplete", kDanceSeconds, [this] { LevelComplete(); });
  });
}

} // namespace game
