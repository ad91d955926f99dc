/*
 * Drives the monetization start-up through the RuntimeTest fixture and judges it by log text,
 * stored preferences and tick counts. Activate is checked for the launch count, Initialize for the
 * path from accepted policy to consent and analytics. Seconds and Frames move the run on between
 * expectations, so their order matters.
 */
#include "engine/platform/app_lifecycle.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/facade/monetization_runner.h"
#include "runtime_fixture.h"

#include <stdexcept>

using Monetization::Runtime::ITickable;
using Monetization::Runtime::MonetizationInitializeOnLoad;
using Monetization::Runtime::MonetizationPreferences;
using Monetization::Runtime::MonetizationRunner;

namespace {

struct Counting final : ITickable {
  int ticks = 0;
  void Tick() override { ++ticks; }
};
struct Throwing final : ITickable {
  // The what() text ends up after "threw:" in the log line expected below.
  void Tick() override { throw std::runtime_error("broken"); }
};

using StartUp = testsupport::RuntimeTest;

TEST_F(StartUp, EachLaunchIsCountedAndAnAcceptedPolicyGoesStraightToConsent) {
  MonetizationPreferences::SessionCount.Set(1); // an earlier launch
  MonetizationInitializeOnLoad::Activate();
  EXPECT_TRUE(log.Contains("[SDK] Session Count : 2"));
  EXPECT_EQ(MonetizationPreferences::SessionCount.Get(), 2);

  MonetizationPreferences::PrivacyPolicy.Set(true);
  MonetizationInitializeOnLoad::Initialize();
  EXPECT_TRUE(log.Contains("[SDK] On Privacy Policy panel accepted."));
  Seconds(0.95);
  EXPECT_FALSE(log.Contains("[UMP]")) << "consent waits one second";
  // 0.95 + 0.2 = 1.15 seconds in total, just past the one-second wait.
  Seconds(0.2);
  EXPECT_TRUE(log.Contains("[UMP] CanRequestAds: OK"));
}

TEST_F(StartUp, OfflineTheConsentStepWaitsForTheNetworkAndNothingElseStarts) {
  MonetizationPreferences::PrivacyPolicy.Set(true);
  engine::AppLifecycle::SetNetworkReachable(false);
  MonetizationInitializeOnLoad::Initialize();
  Seconds(6);
  EXPECT_FALSE(log.Contains("[UMP]"));
  EXPECT_FALSE(log.Contains("Initializing Analytics Manager"));
  engine::AppLifecycle::SetNetworkReachable(true);
  Seconds(2.1); // the next look, two seconds after the last
  EXPECT_TRUE(log.Contains("[UMP] CanRequestAds: OK"));
  EXPECT_EQ(log.Count("Initializing Analytics Manager"), 1);
}

TEST_F(StartUp, ATickableThatThrowsIsLoggedAndTheOthersKeepTicking) {
  MonetizationInitializeOnLoad::Initialize();
  app.Frame();
  MonetizationRunner &runner = *MonetizationRunner::instance;
  Throwing throwing;
  Counting counting;
  runner.tickables.push_back(&throwing);
  // A null entry between the two must not keep counting from its ticks.
  runner.tickables.push_back(nullptr);
  runner.tickables.push_back(&counting);
  app.Frames(2);
  // Drops everything from index 2 on, where throwing was added, because the list holds plain
  // pointers to locals that die with this test.
  runner.tickables.resize(2);
  EXPECT_EQ(counting.ticks, 2);
  // Two frames give two messages: a tickable that threw is called again next frame.
  EXPECT_EQ(log.Count("[SDK] MonetizationObject: tickable 2 ((anonymous namespace)::Throwing) "
                      "threw: broken"),
            2);
}

} // namespace
