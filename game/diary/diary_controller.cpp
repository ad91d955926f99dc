#include "game/diary/diary_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/shell/fade_scene_loader.h"
#include "game/shell/scene_names.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <string>

namespace game::MemoryDiary {

namespace {

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
using Monetization::Runtime::ProgressionStatus;
namespace names = AnalyticsNames;

void PlayDiarySound(engine::AudioClipPtr GameSoundSFX::*clip) {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
}

} // namespace

DiaryController *DiaryController::Controller() {
  return dynamic_cast<DiaryController *>(DiaryLink::Instance.get());
}

std::pair<int, int> DiaryController::SpreadStories(int levelNum, int stories, bool playedThrough) {
  if (stories <= 0) return {0, 0};
  const int current = ((levelNum - 1) % stories + stories) % stories + 1;
  const int previous = current > 1 ? current - 1 : playedThrough ? stories : 0;
  return {previous, current};
}

void DiaryController::Awake() {
  DiaryLink::Instance = this;
  currentUnlockedStoryContainer.assign(storyCards.size(), nullptr);
}

void DiaryController::OnEnable() {
  if (!isGameplayDiary) return;
  if (BottomUiBtns) BottomUiBtns->SetActive(false);
  if (diaryTransform) diaryTransform->SetActive(false);
  GameManager::OnStoryPlacementStarts.Add(this, &DiaryController::ShowDiaryController);
}

void DiaryController::OnDisable() {
  GameManager::OnStoryPlacementStarts.Remove(this, &DiaryController::ShowDiaryController);
}

void DiaryController::Register(StoryContainer &card) {
  const size_t slot = static_cast<size_t>(card.storyNum - 1);
  if (slot < currentUnlockedStoryContainer.size() && !currentUnlockedStoryContainer[slot])
    currentUnlockedStoryContainer[slot] = &card;
}

void DiaryController::PlaceCard(int story, engine::Transform *page) {
  const size_t index = static_cast<size_t>(story - 1);
  StoryContainer *card = index < storyCards.size() ? storyCards[index].get() : nullptr;
  if (!card || !page) return;
  card->transform()->SetParent(page, false);
  card->gameObject()->SetActive(true);
}

void DiaryController::ShowDiaryController() {
  engine::Log::Message("Level Number ? " + std::to_string(GameManager::levelNum));
  const auto [previous, current] =
      SpreadStories(GameManager::levelNum, static_cast<int>(storyCards.size()),
                    GamePrefs::Get(PrefKeys::GameCompleted) == 1);
  PlaceCard(previous, leftPage.get());
  PlaceCard(current, rightPage.get());
  if (diaryTransform) diaryTransform->SetActive(true);
  PlayDiarySound(&GameSoundSFX::BookOpenSound);
}

void DiaryController::SnapImage(engine::Transform *currentSnapImg) {
  StoryContainer *story = currentStoryLevel.get();
  auto *card = currentSnapImg ? currentSnapImg->gameObject()->GetComponent<engine::SpriteRenderer>()
                              : nullptr;
  if (!story || !card) {
    engine::Log::Error("[DiaryController] no current story or snapshot card to file");
    return;
  }
  // The snapshot leaves the episode's place and lands in the story's frame.
  card->gameObject()->SetActive(false);
  if (engine::ui::Image *frame = story->storyImgContainer.get()) {
    frame->sprite = card->sprite;
    frame->SetColor(engine::Color::White());
    frame->transform()->SetLocalScale({0.2f, 0.2f, 1});
    engine::Ref<DiaryController> self = this;
    engine::tween::Scale(frame->transform(), 1, 0.6f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
          if (DiaryController *diary = self.get()) diary->FileStory();
        });
  }
}

void DiaryController::FileStory() {
  StoryContainer *story = currentStoryLevel.get();
  if (!story) return;
  PlayDiarySound(&GameSoundSFX::storyPlaced);
  story->ReadyCurrentStory();
  const int n = GameManager::levelNum;
  const std::string level = names::LevelParam(n);
  GameAnalytics::NewDesignEvent(names::LevelEvent(n, names::EndCardPlacingComplete));
  GameAnalytics::NewDesignEvent(names::LevelEvent(n, names::DiaryTextStart));
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction,
                                             {"Levels", level, "MemoryBook", "Start"});
  story->IsPlayedThisLevel();
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, names::LevelEvent(n));
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction,
                                             {"Levels", level, "Complete"});
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction, {"Complete_Funnel", level});
}

void DiaryController::ShowNexTBtnn() {
  if (isGameplayDiary && BottomUiBtns) BottomUiBtns->SetActive(true);
}

void DiaryController::NextButton() {
  PlayDiarySound(&GameSoundSFX::NextBtn);
  if (BottomUiBtns) BottomUiBtns->SetActive(false);
  const std::string scene(SceneNames::Gameplay);
  if (FadeSceneLoader *loader = FadeSceneLoader::instance.get())
    loader->LoadScene(scene);
  else
    engine::World::Current().LoadScene(scene);
}

} // namespace game::MemoryDiary
