/*
 * Sends the rival off and hands the dance to the slider. EnemyOut does not wait for his walk: the
 * pair steps in meanwhile, and the slider shows once they are in place.
 */
#include "game/episodes/environment_party_night_day2_two.h"

#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

namespace game {

void Environment_PartyNightDay2_Two::EnemyOut() {
  if (engine::Transform *rival = characterTr.get())
    engine::tween::MoveX(rival, kEnemyOutX, kEnemyOutSeconds);
  ShowDancingSlider();
}

void Environment_PartyNightDay2_Two::ShowDancingSlider() {
  StepIn(2, 1, [this] {
    if (engine::Transform *slider = danceSliderTr.get()) slider->gameObject()->SetActive(true);
    if (engine::GameObject *hint = handIndicator.get()) hint->SetActive(true);
  });
}

void Environment_PartyNightDay2_Two::OnSliderChanged(float value) {
  // Only the first change starts the dance and the countdown; later ones just set the speed.
  if (!std::exchange(hasSliderMoved, true)) {
    if (engine::GameObject *notes = vfx.get()) notes->SetActive(true);
    if (engine::GameObject *hint = handIndicator.get()) hint->SetActive(false);
    isDancing = true;
    Invoke("LevelComplete", kDanceSeconds, [this] { LevelComplete(); });
  }
  // A slider at 0.5 gives speed 2; the clamp keeps the result within 0 to 4.
  dance.danceSpeed = kSliderToSpeed * std::clamp(value, 0.0f, 1.0f);
}

} // namespace game
