/*
 * Files a level's snapshot in the diary and runs the diary's buttons. SnapImage parks the card
 * below the opening diary, CarrySnapshot waits for the diary and sends for the hand, the hand's
 * callback moves the card onto the current story's frame, LandSnapshot copies the picture into
 * that frame, and FileStory reports the level once the card has faded. These steps are spread over
 * many frames, so each one looks up currentStoryLevel again and gives up if it has gone. Story
 * cards sit in a table indexed by story number less one.
 */
#include "game/diary/diary_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/book/hands/big_hand_manager.h"
#include "game/diary/pages.h"
#include "game/shell/fade_scene_loader.h"
#include "game/shell/fades.h"
#include "game/shell/scene_names.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <algorithm>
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

void SetActive(const engine::Ref<engine::GameObject> &object, bool active) {
  if (engine::GameObject *go = object.get()) go->SetActive(active);
}

// Where a UI element stands in the world, and how wide it is there; none off any camera.
struct WorldBox {
  engine::Vec3 centre;
  float width = 0;
};
std::optional<WorldBox> WorldBoxOf(const engine::GameObject &element) {
  const engine::Camera *camera = engine::Camera::main();
  const std::optional<engine::Rect> rect = engine::ScreenRectOf(element);
  if (!camera || !rect) return std::nullopt;
  // Two ends of the same horizontal edge are converted, so the difference of their x values is the
  // element's width in world units.
  const engine::Vec3 left = camera->ScreenToWorldPoint({rect->x, rect->y, 0});
  const engine::Vec3 right = camera->ScreenToWorldPoint({rect->x + rect->width, rect->y, 0});
  const engine::Vec2 centre = rect->Center();
  engine::Vec3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0});
  // Only x and y matter for the target; a card moved here ends on the plane z = 0.
  world.z = 0;
  return WorldBox{world, right.x - left.x};
}

constexpr engine::Vec3 kSnapshotWaitingSpot{0, -6.4f, 0}; // world: under the diary
constexpr float kSnapshotWaitingScale = 0.42f, kSnapshotStepAside = 0.6f;

} // namespace

// The link holds the controller under a more general type, so this is null when nothing is linked
// or when the linked object is of another class.
DiaryController *DiaryController::Controller() {
  return dynamic_cast<DiaryController *>(DiaryLink::Instance.get());
}

void DiaryController::Awake() {
  DiaryLink::Instance = this;
  // Has to run before the cards register: it blanks every slot, so an earlier registration would
  // be lost.
  currentUnlockedStoryContainer.assign(storyCount, nullptr);
}

// The menu's diary is usable at once. The gameplay diary starts hidden, buttons included, and
// appears when the story placement event is raised.
void DiaryController::OnEnable() {
  SetActive(DollHouseMataBtn, false);
  if (!isGameplayDiary) {
    // The menu's own buttons set the flag before a scene change; the menu's cards take taps.
    DiaryLink::isStoryClicked = false;
    return;
  }
  SetActive(BottomUiBtns, false);
  SetActive(diaryTransform, false);
  GameManager::OnStoryPlacementStarts.Add(this, &DiaryController::ShowDiaryController);
}

void DiaryController::OnDisable() {
  GameManager::OnStoryPlacementStarts.Remove(this, &DiaryController::ShowDiaryController);
}

void DiaryController::Register(StoryContainer &card) {
  // Story numbers start at 1. A number of 0 or less turns into a huge unsigned slot and fails the
  // range check below, and a second card with the same number is ignored.
  const size_t slot = static_cast<size_t>(card.storyNum - 1);
  if (slot < currentUnlockedStoryContainer.size() && !currentUnlockedStoryContainer[slot])
    currentUnlockedStoryContainer[slot] = &card;
}

StoryContainer *DiaryController::CardOfStory(int storyNum) const {
  const int slots = static_cast<int>(currentUnlockedStoryContainer.size());
  if (slots == 0) return nullptr;
  // Wraps in both directions, since % keeps the sign of a negative number. With 10 slots, story 11
  // gives slot 0, and story 0 gives (-1 + 10) % 10 = 9. The slot found may still be empty, so
  // callers check for null.
  const int slot = ((storyNum - 1) % slots + slots) % slots;
  return currentUnlockedStoryContainer[static_cast<size_t>(slot)].get();
}

void DiaryController::UnlockStoryOnNextPage(int storyNum) {
  // On the controller, not the card: the completion's turn takes the card's leaf away.
  Invoke("UnlockStoryOnNextPage", 1, [this, storyNum] {
    // After the last story the lookup wraps round to the first card. If the next slot is empty,
    // the finished story's own card is marked instead.
    StoryContainer *next = CardOfStory(storyNum + 1);
    if (!next) next = CardOfStory(storyNum);
    if (next) {
      unlockedStory = next->storyNum;
      next->SetAsNew();
    }
    MonetizationServices::Analytics::SendEvent(
        names::GameData,
        {"Levels", names::LevelParam(GameManager::levelNum), "MemoryBook", "Complete"});
  });
}

void DiaryController::ShowDiaryController() { SetActive(diaryTransform, true); }

// ---- filing the snapshot ------------------------------------------------------------------------

void DiaryController::SnapImage(engine::Transform *currentSnapImg) {
  // The renderer is required up front because landing reads the picture from it; without one
  // LandSnapshot would return and the story would never be filed.
  if (!currentSnapImg || !currentSnapImg->gameObject()->GetComponent<engine::SpriteRenderer>()) {
    engine::Log::Error("[DiaryController] no snapshot card to file");
    return;
  }
  // While the diary opens the photo waits below it, smaller, so that the opening shows.
  engine::tween::Move(currentSnapImg, kSnapshotWaitingSpot, kSnapshotStepAside);
  engine::tween::Scale(currentSnapImg, kSnapshotWaitingScale, kSnapshotStepAside);
  StartCoroutine(CarrySnapshot(currentSnapImg));
}

engine::Routine DiaryController::CarrySnapshot(engine::Ref<engine::Transform> card) {
  // The current story's frame only stands still once the diary has opened.
  const auto open = [this] {
    const Pages *pages = Pages::instance.get();
    // Where there is no Pages instance, a current story is enough to go on.
    return currentStoryLevel && (!pages || pages->IsOpen());
  };
  co_await engine::WaitUntil(open);
  // The card may have been destroyed during the wait.
  if (!card) co_return;
  BigHandManager *hand = BigHandManager::instance.get();
  if (!hand) {
    engine::Log::Error("BigHandManager.instance is null!");
    // Without a hand the card lands straight from where it is, so the story is still filed.
    LandSnapshot(*card);
    co_return;
  }
  engine::Ref<DiaryController> self = this;
  engine::Ref<BigHandManager> handRef = hand;
  hand->HandIn(card->position(), [self, card, handRef] {
    DiaryController *diary = self.get();
    StoryContainer *story = diary ? diary->currentStoryLevel.get() : nullptr;
    engine::Transform *snapshot = card.get();
    if (!story || !snapshot) return;
    if (BigHandManager *h = handRef.get()) {
      // As a child of the card, the hand is carried along by the card's own move.
      h->transform()->SetParent(snapshot, true);
      h->HandHoldAnim();
    }
    // The carry lasts as long as the walking sound, or zero seconds without a sound manager.
    float walk = 0;
    if (SoundManager *sound = SoundManager::instance.get()) {
      walk = GameSoundSFX::Length(sound->gameSoundSFX.WalkingSound);
      sound->PlaySFX_UI(sound->gameSoundSFX.WalkingSound);
    }
    const engine::ui::Image *frame = story->storyImgContainer.get();
    const auto *picture = snapshot->gameObject()->GetComponent<engine::SpriteRenderer>();
    const std::optional<WorldBox> box = frame ? WorldBoxOf(*frame->gameObject()) : std::nullopt;
    // With no frame to aim for or no sprite to measure, the card skips the carry and lands where
    // it is.
    if (!box || !picture || !picture->sprite) {
      diary->LandSnapshot(*snapshot);
      return;
    }
    // Fits the picture's width to the frame; the height follows in proportion. A frame 3 units
    // wide and a sprite 6 units wide give 0.5. The floor of 0.01 prevents a division by zero.
    const float scale = box->width / std::max(picture->sprite->WorldSize().x, 0.01f);
    engine::tween::Move(snapshot, box->centre, walk).SetEase(engine::Ease::InBack);
    // Move and scale share one duration and ease, so they end together; the landing hangs on this
    // one alone and so runs once.
    engine::tween::Scale(snapshot, scale, walk)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, card] {
          if (DiaryController *d = self.get(); d && card) d->LandSnapshot(*card);
        });
  });
}

void DiaryController::LandSnapshot(engine::Transform &card) {
  StoryContainer *story = currentStoryLevel.get();
  auto *picture = card.gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!story || !picture) return;
  if (engine::ui::Image *frame = story->storyImgContainer.get()) {
    // The frame takes the picture before the card starts to fade, so the photo is already in place
    // behind it.
    frame->sprite = picture->sprite;
    frame->SetColor(engine::Color::White());
  }
  PlayDiarySound(&GameSoundSFX::storyPlaced);
  story->ReadyCurrentStory();
  // A hand that is not holding this card, as when the carry was skipped, is left alone.
  if (BigHandManager *hand = BigHandManager::instance.get();
      hand && hand->transform()->parent() == &card) {
    // Out of the card first: the card is hidden before the hand has left.
    hand->transform()->SetParent(nullptr, true);
    hand->HandReleaseAnim();
    hand->HandOut(0.2f);
  }
  engine::Ref<DiaryController> self = this;
  engine::Ref<engine::GameObject> cardObject = card.gameObject();
  FadeAlpha(picture, 0, 1).OnComplete([self, cardObject] {
    // The card and the controller are checked separately: a card destroyed during the fade does
    // not stop the story from being filed.
    if (engine::GameObject *go = cardObject.get()) go->SetActive(false);
    if (DiaryController *diary = self.get()) diary->FileStory();
  });
}

void DiaryController::FileStory() {
  StoryContainer *story = currentStoryLevel.get();
  if (!story) return;
  // Read once, so that all the events below name the same level.
  const int n = GameManager::levelNum;
  const std::string level = names::LevelParam(n);
  GameAnalytics::NewDesignEvent(names::LevelEvent(n, names::EndCardPlacingComplete));
  GameAnalytics::NewDesignEvent(names::LevelEvent(n, names::DiaryTextStart));
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction,
                                             {"Levels", level, "MemoryBook", "Start"});
  // Sits between the events on purpose of order: the start is reported before the story is marked
  // as played, and the completion after it.
  story->IsPlayedThisLevel();
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, names::LevelEvent(n));
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction,
                                             {"Levels", level, "Complete"});
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction, {"Complete_Funnel", level});
}

// ---- the buttons --------------------------------------------------------------------------------

void DiaryController::ShowNexTBtnn() {
  if (isGameplayDiary) SetActive(BottomUiBtns, true);
}

void DiaryController::ShowDollHouseMetaBtn() {
  engine::GameObject *button = DollHouseMataBtn.get();
  if (!isGameplayDiary || !button) return;
  button->SetActive(true);
  const bool notice =
      std::ranges::find(kNoticeLevels, GameManager::levelNum) != std::end(kNoticeLevels);
  // The badge is the button's first child. It is set either way, so a badge left on in the scene
  // goes off at levels without a notice.
  if (engine::Transform *badge = button->transform()->GetChild(0))
    badge->gameObject()->SetActive(notice);
}

void DiaryController::MetaBtn() {
  // The doll house is not in the game yet: the button is there, and a press only says so.
  engine::Log::Message("[DiaryController] the doll house is not open yet");
}

void DiaryController::NextButton() {
  PlayDiarySound(&GameSoundSFX::NextBtn);
  // The buttons go before the load starts, so that a second press cannot ask for the scene again
  // during a fade.
  SetActive(BottomUiBtns, false);
  const std::string scene(SceneNames::Gameplay);
  // The loader is optional; without it the scene is loaded directly.
  if (FadeSceneLoader *loader = FadeSceneLoader::instance.get())
    loader->LoadScene(scene);
  else
    engine::World::Current().LoadScene(scene);
}

} // namespace game::MemoryDiary
