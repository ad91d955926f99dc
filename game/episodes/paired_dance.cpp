/*
 * Awake loads the girl and records both dancers' heights, StepIn tweens them into place, and
 * Update runs the dance while isDancing is set. StepIn does not set that flag itself.
 */
#include "game/episodes/paired_dance.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/shell/sound_manager.h"

#include <utility>

namespace game {

namespace motions = EpisodeMotions;

void PairedDance::Awake() {
  EnvironmentBaseClass::Awake();
  motions::LoadSavedGirl(otherCharacter.get());
  dance.TakeBaselines(BoyDancer(), otherCharacter.get());
}

void PairedDance::Update() {
  if (isDancing) dance.Step(engine::Time::time());
}

void PairedDance::StepIn(float boyShift, float girlShift, std::function<void()> then) {
  for (const auto &[dancer, shift] :
       {std::pair{BoyDancer(), boyShift}, std::pair{otherCharacter.get(), girlShift}}) {
    if (!dancer) continue;
    motions::WalkWobble(dancer, kStepInSways);
    // Only x moves, so the baseline heights still hold. Five sways plus the closing one take 1.2
    // s, within the 2 s move.
    engine::tween::LocalMoveX(dancer, dancer->localPosition().x + shift, kStepInSeconds);
  }
  Invoke("StepInDone", kStepInSeconds, [this, then = std::move(then)] {
    if (SoundManager *sound = SoundManager::instance.get())
      sound->PlaySFX_UI(sound->gameSoundSFX.DanceMusicSound);
    // Called without a test: an empty std::function would throw here.
    then();
  });
}

void PairedDance::LevelComplete() {
  if (engine::Transform *slider = danceSliderTr.get()) slider->gameObject()->SetActive(false);
  EnvironmentBaseClass::EnvironmentTasksCompleted();
}

} // namespace game
