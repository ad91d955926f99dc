/*
 * Carries the player from policy acceptance to the first scene. The accepted event calls
 * StartLoading, which settles the level state and then starts two separate clocks of
 * splashDuration: a delayed call that loads the scene, and the Progress coroutine that only draws
 * the bar and text. The scene is chosen inside LoadMainMenu, from the levelNum held at that
 * moment. LoadMainMenuAfterAppOpen replaces the delayed call with an immediate load.
 */
#include "game/shell/splash_script.h"

#include "engine/core/float_to_int.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/fade_scene_loader.h"
#include "game/shell/scene_names.h"
#include "game/state/game_prefs.h"
#include "game/state/level_links.h"
#include "game/state/story_progress.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/consent/privacy_policy_panel.h"

#include <algorithm>
#include <cmath>

namespace game {

using Monetization::Runtime::PrivacyPolicyPanel;

// ---- progress arithmetic -----------------------------------------------------------------------

const PercentageStrings &BuildPercentageStrings() {
  // A function-local static is built on the first call, so the reference bound during static
  // initialization refers to a finished array.
  static const PercentageStrings strings = [] {
    PercentageStrings s;
    for (int k = 0; k < static_cast<int>(s.size()); ++k) s[k] = std::to_string(k) + "%";
    return s;
  }();
  return strings;
}

const PercentageStrings &SplashScript::percentageStrings = BuildPercentageStrings();

SplashProgress StepSplashProgress(float timer, float deltaSeconds, float duration) {
  // A zero duration is a finished bar, not a division by zero.
  timer += duration > 0 ? deltaSeconds / duration : 1.0f;
  const float percent = std::trunc(timer * 100);
  // The clamp keeps percent a valid index into the 101 strings. With timer 0.5, a 0.03 second
  // frame and duration 6, timer becomes 0.505 and percent 50; a timer of 1.02 gives 100.
  return {timer, std::clamp(engine::SaturatingInt(percent), 0, 100)};
}

// ---- first scene -------------------------------------------------------------------------------

std::string_view FirstSceneAfterSplash(int levelNum) {
  return levelNum < 2 ? SceneNames::Gameplay : SceneNames::MainMenu;
}

// ---- SplashScript ------------------------------------------------------------------------------

void SplashScript::OnEnable() {
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Add(this, &SplashScript::StartLoading);
}

void SplashScript::OnDisable() {
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Remove(this, &SplashScript::StartLoading);
}

void SplashScript::StartLoading() {
  DiaryLink::isStoryClicked = true;
  if (isDebugOn) GamePrefs::Set(PrefKeys::CurrentLevelState, static_cast<int>(gameplayState));
  GetLevelNum_CurrentStory();
  if (!isDebugOn) AdjustPairedLevels_CurrentStory();
  engine::Input::multiTouchEnabled = false;
  // The string is the key CancelInvoke uses in LoadMainMenuAfterAppOpen, so both must match.
  Invoke("LoadMainMenu", splashDuration, [this] { LoadMainMenu(); });
  isFromSplash = true;
  Monetization::Runtime::AdsManager::ShowAppOpenOnLoad(false);
  StartCoroutine(Progress());
}

engine::Routine SplashScript::Progress() {
  for (SplashProgress progress;;) {
    progress = StepSplashProgress(progress.timer, engine::Time::deltaTime(), splashDuration);
    ShowProgress(progress);
    // Tested after drawing, so the last frame shows 100% before the coroutine ends.
    if (!(progress.timer < 1)) break;
    co_await engine::WaitFrame();
  }
}

void SplashScript::ShowProgress(const SplashProgress &progress) {
  // The text is assigned only when the percentage changes, while the bar below follows the
  // unrounded timer.
  if (auto *text = progressText.get(); text && text->text != percentageStrings[progress.percent])
    text->text = percentageStrings[progress.percent];
  if (auto *bar = loadingBarFill.get()) bar->fillAmount = std::clamp(progress.timer, 0.0f, 1.0f);
}

void SplashScript::LoadMainMenu() {
  const std::string_view scene = FirstSceneAfterSplash(StoryProgress.levelNum);
  // An app-open advert may greet a returning player over the splash, but one that loads later
  // must not interrupt the game: the splash's loading is done.
  Monetization::Runtime::AdsManager::EndAppOpenOnLoad();
  if (auto *loader = FadeSceneLoader::instance.get())
    loader->LoadScene(std::string(scene));
  else
    engine::Log::Error("[SplashScript] FadeSceneLoader.instance is null!");
}

void SplashScript::LoadMainMenuAfterAppOpen() {
  // Without the cancel, the pending call would load the scene a second time.
  CancelInvoke("LoadMainMenu");
  LoadMainMenu();
}

} // namespace game
