// The main menu's screen manager and panels on the real "MainMenu" scene with the shipped sound
// manager: the first-ad countdown's hand-off after the splash, the settings switches and their
// crosses, the warning panel's return from the background, and the connection test.
#include "content/menu/main_menu_scene.h"
#include "content/sounds/sound_bank.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/first_ad_launch_timer.h"
#include "game/menu/internet_connection_checker.h"
#include "game/menu/settings_panel.h"
#include "game/menu/ui_manager.h"
#include "game/menu/warning_dialogue.h"
#include "game/shell/sound_manager.h"
#include "game/shell/splash_script.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/state/story_progress.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "support/loopback_listener.h"
#include "support/trace_lines.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using game::AppConstants;
using game::UiManager;
using Monetization::Runtime::MonetizationInitializeOnLoad;

// Each test boots a small application whose boot scene creates the sound manager and the countdown
// timer, then loads the real menu and clicks its buttons by object name. Results are read from the
// shared AppConstants flags, from the live scene objects, and from the trace in the fixture's
// temporary directory, where log, ad and platform records are picked out by type. The flags and
// singletons are process-wide, so the fixture resets them before and after each test. Animations
// advance by frames, so a test runs enough of them for a fade or a panel to finish before it
// checks the outcome.
constexpr int kFramesASecond = 60; // frames

class MenuTest : public ::testing::Test {
protected:
  MenuTest() : app(testsupport::TraceConfig(dir.path())) {
    // Must run before the boot scene loads, so that the objects created there start from default
    // flags rather than those of the previous test.
    Reset();
    engine::Log::SetEchoToStderr(false);
    engine::AudioSystem::Install(app.app());
    engine::World &world = app.world();
    // Registered first because the constructor loads it by index 0; the menu is loaded later by
    // name.
    world.RegisterScene("Boot", [] {
      content::CreateSoundManager();
      game::FirstAdLaunchTimer::Create();
    });
    world.RegisterScene("MainMenu", content::menu::BuildMainMenuScene);
    world.LoadScene(0);
    app.Frame();
  }
  // The body runs before the members are destroyed, so the statics are cleared while the
  // application still exists.
  ~MenuTest() override { Reset(); }
  static void Reset() {
    game::LevelStatics::ResetProcess();
    game::ResetAppConstants();
    game::ResetStoryProgress();
    game::SplashScript::isFromSplash = false;
    MonetizationInitializeOnLoad::Reset();
    engine::AppLifecycle::Reset();
  }

  // The two frames let the new scene's manager put itself in UiManager::instance before the
  // reference is handed out. A second call loads the scene afresh, which is how a test moves on to
  // "the next screen".
  UiManager &OpenMenu() {
    app.world().LoadScene("MainMenu");
    app.Frames(2);
    EXPECT_TRUE(UiManager::instance) << "the menu has no screen manager";
    return *UiManager::instance;
  }
  // Invokes onClick directly, with no pointer input or hit testing; the hierarchy check is what
  // requires the button to be showing. A failed ASSERT leaves only this helper, not the calling
  // test.
  void Click(const char *name) {
    engine::GameObject *go = engine::GameObject::Find(name);
    ASSERT_TRUE(go && go->activeInHierarchy()) << name << " is not on screen";
    go->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
  static float Alpha(const engine::Ref<engine::ui::Image> &image) { return image->color().a; }
  // Reads the trace again on each call, so it counts everything logged since the test began. A
  // record adds one however often the text occurs in it.
  size_t LogsWith(std::string_view text) {
    size_t n = 0;
    for (const auto &r : testsupport::TraceRecords(testsupport::TracePath(dir.path()), "log"))
      n += r.value("text", "").find(text) != std::string::npos;
    return n;
  }

  // Declared before app because members are constructed in declaration order and app's trace
  // configuration needs this path.
  testsupport::TempDir dir;
  testsupport::TestApp app;
};

// ---- the first-ad countdown ---------------------------------------------------------------------

TEST_F(MenuTest, TheFirstAdCountdownWaitsForAScreenAtTheAdsLevel) {
  // Taken from the boot scene and used across both menu loads, so the timer has to survive scene
  // changes.
  game::FirstAdLaunchTimer &timer = *game::FirstAdLaunchTimer::instance.get();
  game::SplashScript::isFromSplash = true;
  game::StoryProgress.levelNum = 1;
  // The saved state is zero-based: 0 stands for level 1, and the 1 stored later stands for level
  // 2. It has to be written before the menu opens, since the check happens as the screen starts.
  game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, 0);
  OpenMenu();
  EXPECT_FALSE(timer.isCooldownActive) << "level 1 is below levelNumToStartAds";
  EXPECT_TRUE(game::SplashScript::isFromSplash) << "the next screen must check again";

  // Level 1's episode saved level 2; levelNum still reads 1 when the next screen starts.
  game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, 1);
  OpenMenu();
  EXPECT_TRUE(timer.isCooldownActive);
  EXPECT_FALSE(game::SplashScript::isFromSplash);
}

// ---- settings -----------------------------------------------------------------------------------

TEST_F(MenuTest, TheSwitchesReachTheSoundManagerAndEveryCrossShowsItsFlag) {
  OpenMenu();
  game::SoundManager &sound = *game::SoundManager::instance.get();
  Click("SettingsButton");
  app.Frames(kFramesASecond);
  Click("MusicToggle");
  Click("SoundToggle");
  // Two seconds cover both fades; the sources are disabled only at the end of a fade, not at the
  // click.
  app.Frames(2 * kFramesASecond);
  EXPECT_FALSE(AppConstants.isMusic || AppConstants.isSound);
  EXPECT_FALSE(sound.musicSource->enabled()) << "the music fades out and stops";
  EXPECT_FALSE(sound.SFX_UI_Source->enabled()) << "the effects fade out and stop";

  // Closing deactivates the panel without destroying it, so this reference still serves after the
  // panel is closed and reopened.
  auto &panel = *engine::GameObject::Find("SettingsPanel")->GetComponent<game::SettingsPanel>();
  // A cross is opaque when its setting is off and fully transparent when it is on. Haptics were
  // not touched, so that cross stays at 0.
  EXPECT_EQ(Alpha(panel.musicCross), 1);
  EXPECT_EQ(Alpha(panel.soundCross), 1);
  EXPECT_EQ(Alpha(panel.hapticCross), 0);

  Click("MusicToggle");
  app.Frames(2 * kFramesASecond);
  EXPECT_TRUE(AppConstants.isMusic);
  EXPECT_TRUE(sound.musicSource->enabled());
  EXPECT_EQ(Alpha(panel.musicCross), 0);

  // Haptics switched off on another scene's panel: this scene's cross was drawn "on".
  Click("CloseButton");
  app.Frames(kFramesASecond);
  // The panel must be closed before the flag changes behind its back, because the redraw being
  // tested is the one made on opening.
  ASSERT_FALSE(panel.gameObject()->activeSelf());
  AppConstants.isHaptic = false;
  Click("SettingsButton");
  app.Frames(kFramesASecond);
  // The three settings now differ: haptics and sound are off, music is on. A refresh that skipped
  // a cross or drew them all alike would fail one of these checks.
  EXPECT_EQ(Alpha(panel.hapticCross), 1);
  EXPECT_EQ(Alpha(panel.soundCross), 1);
  EXPECT_EQ(Alpha(panel.musicCross), 0);
}

// ---- the dialogue base --------------------------------------------------------------------------

struct CloseCase {
  const char *name;
  // When true, closing the panel must not request an interstitial.
  bool stopAdPanelClose;
};
void PrintTo(const CloseCase &c, std::ostream *os) { *os << c.name; }

// MenuTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PanelClose : public MenuTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PanelClose, APanelBlocksTheBookWhileOpenAndGivesTheBannerBackWhenClosed) {
  // Set in the test body because the fixture's constructor has just reset the flags.
  AppConstants.StopAdPanelClose = GetParam().stopAdPanelClose;
  UiManager &menu = OpenMenu();
  menu.OpenNoVideoPanel();
  app.Frames(kFramesASecond);
  EXPECT_TRUE(AppConstants.IsDialogueOpened && !AppConstants.canFlipBook);
  Click("CloseButton");
  app.Frames(kFramesASecond);
  EXPECT_FALSE(menu.noVideoPanel->activeSelf());
  EXPECT_TRUE(!AppConstants.IsDialogueOpened && AppConstants.canFlipBook);

  // Each request as format, "-" for a hide or "+" for anything else, and placement, from the
  // menu's own banner on.
  std::vector<std::string> ads;
  for (const auto &r : testsupport::TraceRecords(testsupport::TracePath(dir.path()), "ad"))
    ads.push_back(r.value("format", "") + (r.value("result", "") == "hidden" ? "-" : "+") +
                  r.value("placement", ""));
  // The menu shows its banner; opening the panel swaps it for an MRec, and closing swaps them
  // back. The whole list is compared, so an extra, missing or reordered request fails.
  std::vector<std::string> expected{"Banner+", "Banner-", "MRec+", "MRec-", "Banner+"};
  if (!GetParam().stopAdPanelClose) expected.push_back("Interstitial+PanelClose");
  EXPECT_EQ(ads, expected);
}

INSTANTIATE_TEST_SUITE_P(StopAdPanelClose, PanelClose,
                         ::testing::Values(CloseCase{"Stopped", true}, CloseCase{"Shown", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the warning panel --------------------------------------------------------------------------

struct ReturnCase {
  const char *name;
  bool runtimeStarted;
};
void PrintTo(const ReturnCase &c, std::ostream *os) { *os << c.name; }

class WarningReturn : public MenuTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(WarningReturn, BackWithTheNetworkStartsTheRuntimeOnlyIfItNeverStarted) {
  // This start writes the initialisation log line once before the menu opens, which matters for
  // the count at the end.
  if (GetParam().runtimeStarted) MonetizationInitializeOnLoad::Initialize();
  AppConstants.ShowInternetPanel = true;
  UiManager &menu = OpenMenu();
  // Reachability changes before the trip to the background, so the menu learns of it on the
  // return.
  engine::AppLifecycle::SetNetworkReachable(false);
  engine::AppLifecycle::GoToBackground(true);
  engine::AppLifecycle::GoToBackground(false);
  // No frame has run since the return, so the panel must be activated within the
  // GoToBackground(false) call itself.
  ASSERT_TRUE(menu.noInternetPanel->activeSelf()) << "back without the network: the warning";
  app.Frames(kFramesASecond);
  EXPECT_TRUE(AppConstants.isRotatingBookPage && !AppConstants.canFlipBook);

  engine::AppLifecycle::SetNetworkReachable(true);
  engine::AppLifecycle::GoToBackground(true);
  engine::AppLifecycle::GoToBackground(false);
  app.Frames(kFramesASecond);
  // One line is expected in both cases: NeverStarted logs it on this return, while AlreadyStarted
  // logged it at the top, and a second start would make the count 2.
  EXPECT_EQ(LogsWith("Initializing NorvaleMonetization"), 1u);
  EXPECT_FALSE(menu.noInternetPanel->activeSelf());
  EXPECT_FALSE(AppConstants.isRotatingBookPage);
}

INSTANTIATE_TEST_SUITE_P(Runtime, WarningReturn,
                         ::testing::Values(ReturnCase{"NeverStarted", false},
                                           ReturnCase{"AlreadyStarted", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the connection test ------------------------------------------------------------------------

TEST_F(MenuTest, TheConnectionTestAnswersOnALaterFrameAndShowsThePanelWhenUnreached) {
  UiManager &menu = OpenMenu();
  game::InternetConnectionChecker &checker = *game::InternetConnectionChecker::instance.get();
  testsupport::LoopbackListener listener;
  // The probe is aimed at a listener on this machine, so the result does not depend on an outside
  // network.
  checker.pingHost = {.host = "127.0.0.1", .port = listener.port(), .timeoutMs = 1000};
  // Empty means no answer yet, which a plain bool could not tell from false. The callback writes
  // to it by reference, so it must outlive the request.
  std::optional<bool> answer;
  checker.IsInternetAvailable([&](bool reached) { answer = reached; });
  EXPECT_FALSE(answer) << "the probe must not run on the calling frame";
  // Test frames take no real time: give the probe's thread up to two real seconds.
  for (int i = 0; i < 2000 && !answer; ++i) {
    // The answer is delivered during a frame, so each pass runs one and then sleeps to let the
    // probe's thread work; the loop stops at the first answer.
    app.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(answer, true);
  EXPECT_FALSE(menu.noInternetPanel->activeSelf());

  // Reachability off: false at once, and no host is contacted.
  engine::AppLifecycle::SetNetworkReachable(false);
  // Clears the earlier true, so the next check can pass only on a new answer. No frame runs in
  // between, so that answer must arrive inside the call.
  answer.reset();
  checker.IsInternetAvailable([&](bool reached) { answer = reached; });
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(menu.noInternetPanel->activeSelf());
  size_t probes = 0;
  for (const auto &r : testsupport::TraceRecords(testsupport::TracePath(dir.path()), "platform"))
    probes += r.value("call", "") == "Probe";
  EXPECT_EQ(probes, 1u) << "only the first test probes";
}

} // namespace
