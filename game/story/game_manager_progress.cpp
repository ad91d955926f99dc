// Index: dress-up screen and progress · the dress-up tick · makeup screen and progress · the
// makeup tick · first-level hints
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/economy/interstitial_placements.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <algorithm>

namespace game {

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
using S = GamePlayStates_CurrentStory;
namespace names = AnalyticsNames;

namespace {
// Dressing and makeup share this number and the same list of slots, which is emptied between the
// two steps.
constexpr size_t kSlotsToComplete = 3;

bool TickButtonsGrayedOut() { return GamePrefs::Get(PrefKeys::TickButtonGrayedOutTest) == 1; }

// The pulsing highlight and the pointing hint live on the tick button's parent.
engine::GameObject *TickParent(const engine::ui::Button *button) {
  engine::Transform *parent = button ? button->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}
engine::GameObject *PointingHint(const engine::ui::Button *button) {
  engine::GameObject *parent = TickParent(button);
  engine::Transform *hint = parent ? parent->transform()->GetChild(1) : nullptr;
  return hint ? hint->gameObject() : nullptr;
}

// The process-wide sound manager's effects; nothing without one.
void PlayEmojiLaugh() {
  if (SoundManager *sound = SoundManager::instance.get()) sound->PlaySFX_EmojiLaugh();
}
// The clip is named by a pointer to member, so callers can choose one without a sound manager at
// hand; it is looked up only when a manager exists.
void PlayEffect(engine::AudioClipPtr GameSoundSFX::*clip) {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
}

// Where a UI element stands in the world, for effects played over it.
engine::Vec3 WorldPointOf(const engine::Transform &ui) {
  // The element's position is taken as screen coordinates. Without a main camera it is returned
  // unconverted, otherwise the result is flattened to z 0.
  const engine::Vec3 screen = ui.position();
  const engine::Camera *camera = engine::Camera::main();
  if (!camera) return screen;
  engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  return world;
}
} // namespace

// ---- dress-up screen and progress -------------------------------------------------------------

void GameManager::ShowDressUpUi() {
  // The tag waits 1 second, grows for 1.2 and then shakes once. The weak reference covers a
  // controller destroyed in those 2.2 seconds.
  if (engine::Transform *tag = gameplayNameTagObj.get()) {
    // z stays 1: the tag is a flat UI element and a zero depth scale would make it edge-on.
    engine::tween::Scale(tag, engine::Vec3{1, 1, 1}, 1.2f)
        .SetDelay(1)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<GameManager>(this)] {
          if (self) self->RotateLevelNamePopUp();
        });
  }
  for (engine::GameObject *shown : {dressUpUi.get(), TopUi.get(), idleTimerObject.get()})
    if (shown) shown->SetActive(true);
  // Second-half levels skip makeup, and their task bullets stay hidden.
  if (dressUpUi_TasksBullets && !IsSecondHalf(gameStates)) dressUpUi_TasksBullets->SetActive(true);
  OnTaskUpdated.Raise();
}

void GameManager::RotateLevelNamePopUp() {
  if (engine::Transform *tag = gameplayNameTagObj.get())
    engine::tween::PunchRotation(tag, {0, 0, 20}, 1, 1, 1);
}

void GameManager::HideLevelNameTag() {
  engine::Transform *tag = gameplayNameTagObj.get();
  if (!tag) return;
  // The growing tween from ShowDressUpUi may still be waiting or running; left alive, it would
  // scale the tag up again while this one shrinks it.
  engine::tween::Kill(tag);
  engine::tween::Scale(tag, engine::Vec3{0, 0, 1}, 0.4f)
      .SetEase(engine::Ease::InBack)
      .OnComplete([tagRef = engine::Ref<engine::Transform>(tag)] {
        if (tagRef) tagRef->gameObject()->SetActive(false);
      });
}

bool GameManager::AddRequiredSlot(BookItemTypeMain slot) {
  if (std::find(requiredItemsToComplete.begin(), requiredItemsToComplete.end(), slot) !=
      requiredItemsToComplete.end())
    return false;
  requiredItemsToComplete.push_back(slot);
  return true;
}

void GameManager::CelebrateAt(const engine::ui::Button *button) {
  PlayEmojiLaugh();
  if (button) PlayRandomEmoji(WorldPointOf(*button->transform()));
}

bool GameManager::IsDressingCompleted(BookItemTypeMain itemMainType) {
  // Stickers placed after completion only celebrate: the slot list, the progress event and the
  // tick button are not touched again.
  if (isDressUpCompleted) {
    CelebrateAt(dressUpBtn.get());
    return true;
  }
  // Slots are counted, not stickers. Placing on slots A, A, B, C raises progress 1, 1, 2, 3, and
  // only the last call goes on to completion.
  AddRequiredSlot(itemMainType);
  OnDressUpProgressUpdate.Raise(static_cast<int>(requiredItemsToComplete.size()));
  if (requiredItemsToComplete.size() < kSlotsToComplete) return false;
  CelebrateAt(dressUpBtn.get());
  PlayEffect(&GameSoundSFX::NextBtnDressUp);
  // The nail salon has no clothing tick: its episode takes the completion.
  if (gameStates == S::Level12)
    NailSalonLink::OnNailArtComplete.Raise();
  else
    DressingCompleted();
  return true;
}

void GameManager::ShowTickButton(engine::ui::Button *button, bool showHint) {
  if (!button) return;
  // In the test arm the button has been visible since the level began, so only its highlight, hint
  // and tappable state change here.
  if (!TickButtonsGrayedOut()) button->gameObject()->SetActive(true);
  if (engine::GameObject *parent = TickParent(button))
    if (auto *highlight = parent->GetComponent<engine::Animator>()) highlight->SetEnabled(true);
  if (engine::GameObject *hint = PointingHint(button); hint && showHint) hint->SetActive(true);
  button->interactable = true;
}

void GameManager::DressingCompleted() {
  ShowTickButton(dressUpBtn.get(), true);
  isDressUpCompleted = true;
}

void GameManager::OnItemPickedMethod() {
  // Picking another item means the player is still dressing, so the hand pointing at the tick goes
  // away.
  if (engine::GameObject *hint = PointingHint(dressUpBtn.get())) hint->SetActive(false);
}

// ---- the dress-up tick ------------------------------------------------------------------------

void GameManager::DressUpTickButton() {
  AppConstants.canFlipBook = false;
  if (dressUpUi) dressUpUi->SetActive(false);
  // This must be scheduled before the branch below, because SkipMakeUp cancels it by name.
  // Scheduled afterwards, the makeup screen would open in levels without makeup.
  Invoke("ShowMakeUpUi", 1, [this] { ShowMakeUpUi(); });
  const int state = static_cast<int>(gameStates);
  // Level 1 skips makeup at once and second-half levels after half a second. Level12 and the
  // states past Level13 do neither, and the others load the makeup book.
  if (gameStates == S::Level1)
    SkipMakeUp(0);
  else if (IsSecondHalf(gameStates))
    SkipMakeUp(0.5f);
  else if (gameStates == S::Level12 || state > static_cast<int>(S::Level13)) {
  } else
    MakeUpBook_In();
  // Raised after the branch, so that in a skipped level the doll has already been taken off this
  // event and does not start makeup.
  OnDressUpCompleted.Raise();
  GameAnalytics::NewDesignEvent(names::LevelEvent(levelNum, names::DressUpNext));
  MonetizationServices::Analytics::SendEvent(
      names::GameDataProduction, {"Levels", names::LevelParam(levelNum), "DressUp", "Complete"});
}

void GameManager::SkipMakeUp(float delay) {
  if (DollLink *doll = modelScript.get())
    OnDressUpCompleted.Remove<DollLink>(doll, &DollLink::OnMakeupStarted);
  CancelInvoke("ShowMakeUpUi");
  // Skipping goes through the ordinary makeup tick, so the same completion event opens the episode
  // as after real makeup.
  Invoke("MakeUpTickButton", delay, [this] { MakeUpTickButton(); });
}

void GameManager::ClickDressUpNextBtn() {
  // This handler only brings the ad and the sound; moving the level on is the work of
  // DressUpTickButton.
  ShowInterstitialUnlessStopped(Placements::DressUpNextBtn);
  PlayEffect(&GameSoundSFX::NextBtn);
}

// ---- makeup screen and progress ---------------------------------------------------------------

void GameManager::ShowMakeUpUi() {
  // The list still holds the clothing slots. Left in, three of them would complete the makeup with
  // the very first tool.
  requiredItemsToComplete.clear();
  if (makeUpUi) makeUpUi->SetActive(true);
  // Levels 3, 4 and 5 do not announce new tasks at this point.
  if (levelNum < 3 || levelNum > 5) OnTaskUpdated.Raise();
}

bool GameManager::IsMakeUpCompleted(BookItemTypeMain itemMainType) {
  // The tissue appears once, with the first tool that is not the tube. The test stands before the
  // completion check, so it still works when makeup is already complete.
  if (!isTissueShown && itemMainType != BookItemTypeMain::Tube) {
    isTissueShown = true;
    if (engine::Transform *tissue = tissueCleanerTr.get()) {
      tissue->gameObject()->SetActive(true);
      engine::tween::PunchScale(tissue, {-0.04f, -0.04f, 0}, 1);
    }
  }
  if (isMakeUpCompleted) {
    CelebrateAt(makeUpBtn.get());
    return true;
  }
  AddRequiredSlot(itemMainType);
  // Makeup reports through the same progress event as dressing, and the count starts from 1 again
  // because the list was emptied.
  OnDressUpProgressUpdate.Raise(static_cast<int>(requiredItemsToComplete.size()));
  if (requiredItemsToComplete.size() < kSlotsToComplete) return false;
  CelebrateAt(makeUpBtn.get());
  // No pointing hand this time, unlike at the dress-up tick.
  ShowTickButton(makeUpBtn.get(), false);
  isMakeUpCompleted = true;
  return true;
}

// ---- the makeup tick --------------------------------------------------------------------------

bool GameManager::IsMakeUpToolBusy() const {
  return AppConstants.IsLipstickBusy || PaletteToolFlags::IsFaceBlushWorking ||
         PaletteToolFlags::IsEyeShadeToolApplying;
}

void GameManager::MakeUpTickButton() {
  // A tap while a tool is working is dropped, not queued. Otherwise the episode would open in the
  // middle of a stroke.
  if (IsMakeUpToolBusy()) return;
  for (engine::GameObject *hidden : {makeUpUi.get(), makeUpUi_TasksBullets.get()})
    if (hidden) hidden->SetActive(false);
  OnMakeUpCompleted.Raise();
}

void GameManager::ClickMakeUpNextBtn() {
  // The same test as in MakeUpTickButton: a tap that does not move the level on shows no ad and
  // reports no completion.
  if (IsMakeUpToolBusy()) return;
  ShowInterstitialUnlessStopped(Placements::MakeUpNextBtn);
  PlayEffect(&GameSoundSFX::NextBtn);
  GameAnalytics::NewDesignEvent(names::LevelEvent(levelNum, names::MakeUpNext));
  MonetizationServices::Analytics::SendEvent(
      names::GameDataProduction, {"Levels", names::LevelParam(levelNum), "MakeUp", "Complete"});
}

// ---- first-level hints ------------------------------------------------------------------------

void GameManager::ShowDragTutorial() {
  if (dragTutorialText) dragTutorialText->SetActive(true);
  // StartRoutine has switched page turning off; the drag hint gives it back.
  AppConstants.canFlipBook = true;
  AppConstants.IndicatorShown = true;
}

void GameManager::PageIsFlipped() {
  // Every page turn closes the hand hint, while the swipe hint is put away only on the first one.
  CloseHandTutorial.Raise();
  if (!isFlipped) {
    isFlipped = true;
    if (SwipeToTurnPageTutorial) SwipeToTurnPageTutorial->SetActive(false);
  }
  if (dragTutorialText) dragTutorialText->SetActive(false);
}

void GameManager::CloseHandTutObj() { CloseHandTutorial.Raise(); }

void GameManager::OnBookItemPlacedComplete() {
  // The handler is kept in this case, so a later placement can still finish the hint.
  if (!isActiveAndEnabled()) {
    engine::Log::Warning("[GameManager] first item placed while the controller is inactive");
    return;
  }
  OnBookItemPlaced.Remove(this, &GameManager::OnBookItemPlacedComplete);
  if (dragTutorialText) dragTutorialText->SetActive(false);
  // Cancelled before it is set again, so one step at most is pending.
  CancelInvoke("SwipeHintStep");
  Invoke("SwipeHintStep", 0.5f, [this] { SwipeHintStep(); });
}

void GameManager::SwipeHintStep() {
  // The hint is never shown after the first item: level 1 no longer needs it.
  SwipeToTurnPageTutorial.Reset();
  // For the rest of the run StartRoutine no longer adds the first-item handler when level 1 is
  // played again.
  isIndicatorHasShown = true;
}

// Cancelled within the half second, the step never runs and isIndicatorHasShown keeps its value,
// so a later start of level 1 can listen for the first item again.
void GameManager::CancelSwipeTutorial() { CancelInvoke("SwipeHintStep"); }

} // namespace game
