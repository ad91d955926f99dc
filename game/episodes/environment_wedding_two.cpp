/*
 * Draws the bride and the level's doll together and ends the episode with one kiss.
 * ShowDancingSlider starts the slider's own fill and the approach, which Update carries on each
 * frame at a pace set by the slider's value. Either the player's move or the fill reaching the
 * threshold calls Kiss, which schedules TaskCompleted; that advances the story and lets the
 * approach run on briefly before it stops.
 */
#include "game/episodes/environment_wedding_two.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/book/doll/model_script.h"
#include "game/episodes/episode_motions.h"
#include "game/shell/sound_manager.h"
#include "game/state/story_progress.h"
#include "game/story/game_manager.h"

#include <algorithm>
#include <utility>

namespace game {

void Environment_Wedding_Two::Awake() {
  EnvironmentBaseClass::Awake();
  EpisodeMotions::LoadSavedGirl(ashlyCharacterTr.get());
  if (kissSliderTr)
    kissSlider = kissSliderTr->gameObject()->GetComponentInChildren<engine::ui::Slider>(true);
  const GameManager *gm = GameManager::instance.get();
  // Without a manager or doll the layer stays empty, and Kiss leaves the sorting order alone.
  if (const DollLink *doll = gm ? gm->modelScript.get() : nullptr)
    jonLayer = doll->gameObject()->GetComponent<engine::SortingGroup>();
}

void Environment_Wedding_Two::ShowDancingSlider() {
  if (engine::Transform *slider = kissSliderTr.get()) slider->gameObject()->SetActive(true);
  if (engine::GameObject *hint = handIndicator.get()) hint->SetActive(true);
  isApproaching = true;
  engine::ui::Slider *slider = kissSlider.get();
  if (!slider) return;
  // Filled without notifying: only the player's own move counts as the slider's change.
  slider->SetValueWithoutNotify(0);
  engine::tween::To(
      engine::Ref<engine::Object>(slider), [slider] { return slider->value(); },
      [slider](float value) { slider->SetValueWithoutNotify(value); }, 1.0f, kSliderFillSeconds)
      .SetEase(engine::Ease::Linear);
}

void Environment_Wedding_Two::Update() {
  if (!isApproaching) return;
  const engine::ui::Slider *slider = kissSlider.get();
  // Without a slider the value counts as 1, so the kiss comes on the first frame of the approach.
  const float value = slider ? slider->value() : 1;
  // The share of the remaining gap closed this frame: value 0.5 and a 0.02-second frame give 0.01,
  // or 1%. The clamp keeps a very long frame from overshooting the target.
  const float k = std::clamp(value * engine::Time::deltaTime(), 0.0f, 1.0f);
  const auto approach = [k](engine::Transform *figure, const engine::Transform *to) {
    if (!figure || !to) return;
    figure->SetPosition(engine::Vec3::Lerp(figure->position(), to->position(), k));
    figure->SetRotation(engine::Quat::Slerp(figure->rotation(), to->rotation(), k));
  };
  approach(ashlyCharacterTr.get(), characterKissPosition.get());
  approach(characterTr.get(), jonKissPosition.get());
  // The linear 2-second fill gets here after about 1.6 seconds. The test stays true on later
  // frames, and Kiss ignores the repeats.
  if (value >= kKissAt) Kiss(kEndAfterAutoKiss);
}

void Environment_Wedding_Two::OnSliderChanged(float) { Kiss(kEndAfterSliderKiss); }

void Environment_Wedding_Two::Kiss(float endAfter) {
  // The first caller's delay wins: 1 second after the fill's kiss, 3 after the player's.
  if (std::exchange(isKissed, true)) return;
  if (engine::SortingGroup *layer = jonLayer.get()) layer->sortingOrder = kKissSortingOrder;
  if (engine::GameObject *hint = handIndicator.get()) hint->SetActive(false);
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.kissingSound);
  if (engine::GameObject *hearts = kissVfx.get()) {
    hearts->SetActive(true);
    engine::tween::PunchScale(hearts->transform(), {0.3f, 0.3f, 0}, 0.6f);
  }
  Invoke("TaskCompleted", endAfter, [this] { TaskCompleted(); });
}

void Environment_Wedding_Two::TaskCompleted() {
  GameManager::isIndicatorHasShown = false;
  if (engine::Transform *slider = kissSliderTr.get()) slider->gameObject()->SetActive(false);
  GameManager::OnEnvironmentWorkingComplete.Raise();
  AdvanceCurrentStory(StoryStateCount(), levelToJump, StoryRestart::DeleteKey);
  // Update keeps moving the pair until this fires, so after a kiss by the fill they draw closer
  // for 1 + 2 = 3 seconds.
  Invoke("StopApproach", kApproachAfterEnd, [this] { isApproaching = false; });
}

} // namespace game
