// Index: start · buttons · panels · back key and background
#include "game/menu/ui_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_lifecycle.h"
#include "game/dialogue/dialogue_base_class.h"
#include "game/economy/first_ad_launch_timer.h"
#include "game/economy/interstitial_placements.h"
#include "game/shell/fade_scene_loader.h"
#include "game/shell/game_haptics.h"
#include "game/shell/scene_names.h"
#include "game/shell/sound_manager.h"
#include "game/shell/splash_script.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_links.h"
#include "game/state/story_progress.h"
#include "game/state/story_state.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"
#include "monetization/internet/internet_availability.h"

namespace game {

namespace {

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
namespace names = AnalyticsNames;

void PlayNextSound() {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.NextBtn);
}

void Show(const engine::Ref<engine::GameObject> &panel) {
  if (engine::GameObject *go = panel.get()) go->SetActive(true);
}

// The level this scene is at: the saved state's. levelNum lags behind it in "Gameplay" until the
// level controller's first frame has ended, so after level 1's diary it still reads 1 on level 2.
int LevelNumberOfTheSavedState() {
  // The stored number is cast unchecked, so a state without story info, or one whose level number
  // is 0 or less, falls back to StoryProgress.levelNum.
  const auto state =
      static_cast<GamePlayStates_CurrentStory>(GamePrefs::Get(PrefKeys::CurrentLevelState));
  const StoryStateInfo *info = StoryStateInfoOf(state);
  return info && info->levelNumber > 0 ? info->levelNumber : StoryProgress.levelNum;
}

} // namespace

// ---- start --------------------------------------------------------------------------------------

void UiManager::Awake() { instance = this; }

// The three handlers added here are removed in OnDisable, so a disabled manager opens no panels
// and enabling it again does not subscribe twice. A handler added to one must be added to both.
void UiManager::OnEnable() {
  GameManager::OnVideoNotAvailable.Add(this, &UiManager::OpenNoVideoPanel);
  GameManager::OnInternetNotAvailable.Add(this, &UiManager::OpenNoInternetPanel);
  engine::AppLifecycle::pauseChanged.Add(this, &UiManager::OnApplicationPause);
}

void UiManager::OnDisable() {
  GameManager::OnVideoNotAvailable.Remove(this, &UiManager::OpenNoVideoPanel);
  GameManager::OnInternetNotAvailable.Remove(this, &UiManager::OpenNoInternetPanel);
  engine::AppLifecycle::pauseChanged.Remove(this, &UiManager::OnApplicationPause);
}

void UiManager::Start() {
  // With multi-touch off, two fingers cannot press two buttons at the same moment.
  engine::Input::multiTouchEnabled = false;
  StartAdTimersAfterSplash();
  MonetizationServices::Ads::ShowBanner();
}

// Does nothing once isFromSplash is cleared, which happens only when the timer exists and the
// saved level is high enough. If ads start at level 3, a scene at level 2 leaves the flag set, and
// a later scene at level 3 starts the timer, extends the interstitial time and clears it.
void UiManager::StartAdTimersAfterSplash() {
  if (!SplashScript::isFromSplash) return;
  FirstAdLaunchTimer *timer = FirstAdLaunchTimer::instance.get();
  // Below the ads' level the flag stays set: a later scene of this run checks again.
  if (timer && LevelNumberOfTheSavedState() >= AppConstants.levelNumToStartAds) {
    timer->StartTimer();
    MonetizationServices::Ads::ExtendInterstitialTime();
    SplashScript::isFromSplash = false;
  }
  GameAnalytics::NewDesignEvent(names::GameplayStarted);
}

// Compares the wired sceneName, not the scene actually loaded, so the placement and analytics
// names chosen in PlayBtnMainMenu depend on that field being right.
bool UiManager::InMainMenu() const { return sceneName == SceneNames::MainMenu; }

// ---- buttons ------------------------------------------------------------------------------------

void UiManager::PlayBtnMainMenu() {
  // BattleButton shares this latch and nothing in this class clears it, so a double tap, or Play
  // followed by Battle, starts one scene load.
  if (isClickedNextBTn) return;
  isClickedNextBTn = true;
  GameHaptics::Selection();
  PlayNextSound();
  const bool menu = InMainMenu();
  ShowInterstitialUnlessStopped(menu ? Placements::LevelNextBtn_MainMenu
                                     : Placements::LevelNextBtn);
  GameAnalytics::NewDesignEvent(
      names::LevelEvent(StoryProgress.levelNum, menu ? names::Play : names::Next));
  LeaveFor(SceneNames::Gameplay);
}

void UiManager::BattleButton() {
  if (isClickedNextBTn) return;
  isClickedNextBTn = true;
  GameHaptics::Selection();
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction, {"BattleMode", "Start"});
  PlayNextSound();
  LeaveFor(SceneNames::BattleMode);
}

// The shared last step of both leaving buttons. Voice is stopped before the loader is asked, so a
// spoken line does not run on into the change of scene.
void UiManager::LeaveFor(std::string_view scene) {
  DiaryLink::isStoryClicked = true;
  if (SoundManager *sound = SoundManager::instance.get()) sound->StopVoiceConversation();
  if (FadeSceneLoader *loader = FadeSceneLoader::instance.get())
    loader->LoadScene(std::string(scene));
  else
    engine::Log::Error("[UiManager] FadeSceneLoader.instance is null!");
}

// ---- panels -------------------------------------------------------------------------------------

void UiManager::OpenSettingsPanel() { Show(settingsPanel); }

void UiManager::OpenExitPanel() { Show(exitPanel); }

void UiManager::OpenNoVideoPanel() {
  Show(noVideoPanel);
  engine::Log::Message("No Video Panel Shown");
}

void UiManager::OpenNoInternetPanel() {
  // Tested before anything else: with the switch off, the book flags must stay untouched too, or
  // the book would be blocked with no panel to explain it.
  if (!AppConstants.ShowInternetPanel) return;
  Show(noInternetPanel);
  // The same pair of flags that WarningDialogue sets shortly after it opens; its CloseForGood
  // clears isRotatingBookPage.
  AppConstants.canFlipBook = false;
  AppConstants.isRotatingBookPage = true;
}

void UiManager::ShopOpen() {
  PlayNextSound();
  Show(shopPanel);
}

void UiManager::ShopClose() {
  PlayNextSound();
  if (engine::GameObject *go = shopPanel.get()) go->SetActive(false);
}

// ---- back key and background --------------------------------------------------------------------

void UiManager::Update() {
  // Checked every frame, so a change of the flag after the scene has started still reaches the
  // button. SetActive is called only when the two differ.
  if (engine::GameObject *battle = battleButton.get();
      battle && battle->activeSelf() != AppConstants.ShowBattleMode)
    battle->SetActive(AppConstants.ShowBattleMode);
  if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
  engine::GameObject *exit = exitPanel.get();
  if (!exit) return;
  // An inactive exit panel is opened and an open one is closed. If the object is active but its
  // dialogue is not open, the key does nothing, so a press at that point neither closes it twice
  // nor opens it again.
  auto *dialogue = exit->GetComponent<DialogueBaseClass>();
  if (exit->activeSelf() && dialogue && dialogue->IsOpen())
    dialogue->ClosePanel();
  else if (!exit->activeSelf())
    OpenExitPanel();
}

// Acts only on the return from the background, since the connection may have been lost while the
// app was away.
void UiManager::OnApplicationPause(bool paused) {
  if (!paused && !Monetization::Runtime::InternetAvailability::InternetAvailable())
    OpenNoInternetPanel();
}

} // namespace game
