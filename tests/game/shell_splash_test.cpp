// The splash's arithmetic (percentages, a long frame), its choice of the first scene, the
// policy-accepted event's late listeners, and the app-open shortcut that must not load twice.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/shell/fade_scene_loader.h"
#include "game/shell/scene_names.h"
#include "game/shell/splash_script.h"
#include "game/state/level_links.h"
#include "game/state/story_progress.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/facade/monetization_preferences.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::SplashScript;
using Monetization::Runtime::MonetizationPreferences;
using Monetization::Runtime::PrivacyPolicyPanel;

TEST(SplashProgress, PercentagesAreBuiltOnceFromZeroToOneHundred) {
  const auto &strings = SplashScript::percentageStrings;
  ASSERT_EQ(strings.size(), 101u);
  EXPECT_EQ(strings[0], "0%");
  EXPECT_EQ(strings[7], "7%");
  EXPECT_EQ(strings[99], "99%");
  EXPECT_EQ(strings[100], "100%");
  EXPECT_EQ(&strings, &game::BuildPercentageStrings());
}

TEST(SplashProgress, EachFrameAddsItsShareAndTruncatesThePercentage) {
  struct Row {
    float timer, delta, duration;
    int percent;
    bool finished; // the routine stops before the next frame
  };
  const Row rows[] = {
      {0, 1.0f / 60, 6, 0, false},  // the first ordinary frame still reads 0%
      {0, 0.1194f, 6, 1, false},    // 1.99 % truncates to 1, never rounds up
      {0.5f, 0, 6, 50, false},      // a paused frame changes nothing
      {0.99f, 0.03f, 6, 99, false}, // 99.5 %
      {0.99f, 0.06f, 6, 100, true}, // exactly 1 ends it
      {0, 7, 6, 100, true},         // one frame longer than the whole bar: straight to 100%
      {0.2f, 30, 6, 100, true},     // far beyond the end the index stays in range
      {0, 1.0f / 60, 0, 100, true}, // a zero-length bar is simply full
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << row.timer << " + " << row.delta << " / " << row.duration);
    const game::SplashProgress p = game::StepSplashProgress(row.timer, row.delta, row.duration);
    EXPECT_EQ(p.percent, row.percent);
    EXPECT_EQ(!(p.timer < 1), row.finished);
  }
}

TEST(SplashFirstScene, OnlyAPlayerBeforeLevelTwoGoesStraightIntoTheLevel) {
  struct Row {
    int levelNum;
    std::string_view scene;
  };
  const Row rows[] = {
      {0, game::SceneNames::Gameplay},  {1, game::SceneNames::Gameplay},
      {2, game::SceneNames::MainMenu},  {3, game::SceneNames::MainMenu},
      {13, game::SceneNames::MainMenu},
  };
  for (const Row &row : rows) EXPECT_EQ(game::FirstSceneAfterSplash(row.levelNum), row.scene);
}

// Counts the accepted event's calls; joins it when enabled, leaves when disabled.
class AcceptListener : public engine::Behaviour<AcceptListener> {
public:
  int calls = 0;
  void OnAccepted() { ++calls; }

protected:
  void OnEnable() override {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent.Add(this, &AcceptListener::OnAccepted);
  }
  void OnDisable() override {
    PrivacyPolicyPanel::OnPolicyAcceptedEvent.Remove(this, &AcceptListener::OnAccepted);
  }
};

class ShellRun : public ::testing::Test {
protected:
  ShellRun() {
    SplashScript::isFromSplash = false;
    game::DiaryLink::isStoryClicked = false;
    game::ResetStoryProgress();
    Monetization::Runtime::AdsManager::Reset();
    PrivacyPolicyPanel::OnPolicyAcceptedEvent.Clear();
    world().AddSceneLoadedListener([this](const std::string &name, int) { loads.push_back(name); });
  }
  ~ShellRun() override { PrivacyPolicyPanel::OnPolicyAcceptedEvent.Clear(); }

  engine::World &world() { return run.world(); }
  void Accept() {
    MonetizationPreferences::PrivacyPolicy.Set(true);
    PrivacyPolicyPanel::OnPolicyAcceptedEvent.Raise();
  }
  // A splash with its loader and no art, in a world with the two scenes it can lead to.
  SplashScript *LoadSplash() {
    world().RegisterScene("Splash", [this] {
      engine::GameObject *go = engine::GameObject::Create("Splash");
      go->AddComponent<game::FadeSceneLoader>();
      splash = go->AddComponent<SplashScript>();
    });
    world().RegisterScene(std::string(game::SceneNames::MainMenu), [] {});
    world().RegisterScene(std::string(game::SceneNames::Gameplay), [] {});
    world().LoadScene("Splash");
    run.Frame();
    loads.clear();
    return splash;
  }

  testsupport::TestApp run;
  std::vector<std::string> loads;
  SplashScript *splash = nullptr;
};

TEST_F(ShellRun, AListenerJoiningAfterAcceptanceIsCalledAtOnceAndNotKept) {
  auto *early = engine::GameObject::Create("Early")->AddComponent<AcceptListener>();
  engine::GameObject *leaver = engine::GameObject::Create("Leaver");
  auto *left = leaver->AddComponent<AcceptListener>();
  leaver->SetActive(false); // left before the acceptance: never called
  EXPECT_EQ(early->calls, 0);

  Accept();
  EXPECT_EQ(early->calls, 1);
  EXPECT_EQ(left->calls, 0);

  auto *late = engine::GameObject::Create("Late")->AddComponent<AcceptListener>();
  EXPECT_EQ(late->calls, 1);
  EXPECT_EQ(PrivacyPolicyPanel::OnPolicyAcceptedEvent.listenerCount(), 1u); // only the early one
}

TEST_F(ShellRun, TheSplashWaitsForAcceptanceThenFadesIntoTheFirstSceneOnce) {
  // A returning player with consent: the app-open advert is armed until the splash starts.
  Monetization::Runtime::MonetizationPreferences::SessionCount.Set(2);
  Monetization::Runtime::MonetizationPreferences::HasUserConsent_UMP.Set(true);
  Monetization::Runtime::AdsManager::ShowAppOpenOnLoad(true);
  ASSERT_TRUE(Monetization::Runtime::AdsManager::showAppOpenOnLoad());
  LoadSplash();
  run.Frames(8 * 60);
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(SplashScript::isFromSplash);

  Accept();
  EXPECT_TRUE(SplashScript::isFromSplash);
  EXPECT_TRUE(game::DiaryLink::isStoryClicked);
  EXPECT_FALSE(engine::Input::multiTouchEnabled);
  EXPECT_FALSE(Monetization::Runtime::AdsManager::showAppOpenOnLoad());
  Monetization::Runtime::AdsManager::ShowAppOpenOnLoad(true); // as the ads' start arms it again
  run.Frames(6 * 60 + 2);
  EXPECT_FALSE(Monetization::Runtime::AdsManager::showAppOpenOnLoad())
      << "disarmed again as the splash hands over";
  run.Frames(60 - 4); // the 1 s fade
  EXPECT_TRUE(loads.empty());
  run.Frames(3);
  EXPECT_EQ(loads, std::vector<std::string>{"Gameplay"});
}

TEST_F(ShellRun, TheAppOpenShortcutLoadsOnceAndTheDelayedCallNeverFires) {
  LoadSplash();
  Accept();
  run.Frames(330); // half a second before the delayed call is due
  splash->LoadMainMenuAfterAppOpen();
  EXPECT_FALSE(splash->IsInvoking("LoadMainMenu"));
  run.Frames(59);
  EXPECT_TRUE(loads.empty());
  run.Frames(2); // one second of fade after the shortcut, not after the delayed call
  EXPECT_EQ(loads, std::vector<std::string>{"Gameplay"});
  run.Frames(10 * 60);
  EXPECT_EQ(loads, std::vector<std::string>{"Gameplay"});
}

} // namespace
