/*
 * Checks how events, ad revenue and exceptions are spread over AppMetrica, Firebase and Adjust,
 * reading back what each network was delivered. The fixture creates the networks for every test,
 * and AppMetrica receives events from that moment. Firebase and Adjust deliver only after
 * StartNetworks, so a test chooses what happens before and after that call. The revenue campaign
 * keeps its running sums and impression count in the preferences and its thresholds in static
 * state, which the test that changes them resets.
 */
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/analytics/firebase_taichi_campaign.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "runtime_fixture.h"

#include <stdexcept>
#include <vector>

using Monetization::Runtime::AdRevenueInfo;
using Monetization::Runtime::AnalyticsManager;
using Monetization::Runtime::FirebaseAnalyticsNetwork;
using Monetization::Runtime::FirebaseTaichiCampaign;
using Monetization::Runtime::MonetizationPreferences;

namespace {

class Analytics : public testsupport::RuntimeTest {
protected:
  Analytics() { AnalyticsManager::CreateNetworks(); }
  // Firebase after a good dependency check, as consent leaves it.
  void StartNetworks() {
    // The order matters: the check hands its answer over through the dispatcher, and the tick runs
    // it, so that Initialize already finds Firebase's status known.
    FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync({});
    Monetization::Runtime::ThreadDispatcher::Instance().Tick();
    AnalyticsManager::Initialize();
  }
  std::vector<std::string> FirebaseEvents() {
    std::vector<std::string> names;
    for (const auto &record : Delivered("Firebase", "event")) names.push_back(record["name"]);
    return names;
  }
};

// Three events are sent before the start and one after it. AppMetrica gets the first three at
// once; Firebase gets the two cached Monetization events, then the live one, with ad_impression
// left out. sent[1] is thus the second cached event, and its parameters prove the order.
TEST_F(Analytics, FirebaseSendsWhatWasCachedBeforeItStartedInOrderAndNeverAnAdImpression) {
  AnalyticsManager::SendEvent("Monetization", {{"PrivacyPolicy", "Show"}});
  AnalyticsManager::SendEvent("ad_impression", {{"value", 1}});
  AnalyticsManager::SendEvent("Monetization", {{"PrivacyPolicy", "Accept"}, {"n", 2}});
  EXPECT_TRUE(FirebaseEvents().empty());
  EXPECT_EQ(Delivered("AppMetrica", "event").size(), 3u) << "AppMetrica is on from the start";

  StartNetworks();
  AnalyticsManager::SendEvent("Monetization", {{"RemoteSettings", {{"a", 1}}}});
  EXPECT_EQ(FirebaseEvents(),
            (std::vector<std::string>{"Monetization", "Monetization", "Monetization"}));
  const auto sent = Delivered("Firebase", "event");
  EXPECT_EQ(sent[1]["parameters"], nlohmann::json::parse(R"({"PrivacyPolicy":"Accept","n":2})"));
  EXPECT_FALSE(sent[2].contains("parameters")) << "a nested map is dropped, the name stays";
  EXPECT_TRUE(log.Contains("Parameter 'RemoteSettings' is a dictionary, and will be ignored."));
  EXPECT_TRUE(AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>());
}

TEST_F(Analytics, UnavailableFirebaseKeepsItsEventsCachedAllRun) {
  Monetization::Runtime::Sim::SimSettings settings;
  settings.FirebaseAvailable = false;
  // Has to be in force before StartNetworks, whose dependency check reports the simulated
  // availability.
  Monetization::Runtime::Sim::SimSettings::Use(settings);
  StartNetworks();
  AnalyticsManager::SendEvent("Monetization", {{"InternetPopup", "Show"}});
  EXPECT_TRUE(FirebaseEvents().empty());
  EXPECT_FALSE(AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>());
  EXPECT_TRUE(log.Contains("[Firebase] DependencyStatus: UnavailableOther"));
}

TEST_F(Analytics, TheRevenueCampaignReportsPastItsRevenueAndImpressionThresholds) {
  StartNetworks();
  // At 0.05 an impression the sum runs 0.05, 0.10, 0.15 and passes 0.14 on the third, which
  // reports 0.15 and sets it back to 0. The tenth impression therefore leaves 0.05. The second
  // campaign counts instead: ten impressions report 10 x 0.05 = 0.5 and the count returns to 0.
  FirebaseTaichiCampaign::thresholds = {.TaichiMaxValue = 0.14f, .Taichi2AdCount = 10};
  // Before the first report a stored sum that does not parse counts as 0.
  MonetizationPreferences::RevenueAddOnImpression.Set("not a number");
  const AdRevenueInfo impression{.Platform = "AppLovin", .Revenue = 0.05};
  std::vector<std::string> afterEach;
  for (int i = 1; i <= 10; ++i) {
    AnalyticsManager::ReportAdRevenue(impression);
    afterEach.push_back(MonetizationPreferences::RevenueAdd.Get());
  }
  std::vector<double> custom, count;
  for (const auto &record : Delivered("Firebase", "event")) {
    if (record["name"] == "custom_ad_impression") custom.push_back(record["parameters"]["value"]);
    if (record["name"] == "count_ad_impression") count.push_back(record["parameters"]["value"]);
  }
  ASSERT_EQ(custom.size(), 3u) << "on the 3rd, 6th and 9th";
  EXPECT_NEAR(custom[0], 0.15, 1e-9);
  EXPECT_EQ(afterEach[2], "0");
  EXPECT_EQ(afterEach[9], "0.05");
  ASSERT_EQ(count.size(), 1u) << "on the tenth impression";
  EXPECT_NEAR(count[0], 0.5, 1e-9);
  EXPECT_EQ(MonetizationPreferences::ImpressionCount.Get(), 0);
  EXPECT_EQ(Delivered("Adjust", "revenue").size(), 10u);
  EXPECT_EQ(Delivered("AppMetrica", "revenue").size(), 10u);
  // The thresholds are static and outlive the test, so the defaults are put back.
  FirebaseTaichiCampaign::thresholds = {};
}

// With StartNetworks left out, the revenue of 1.0 neither enters the stored sum nor reaches
// Adjust.
TEST_F(Analytics, TheRevenueCampaignStaysSilentUntilFirebaseStarted) {
  AnalyticsManager::ReportAdRevenue({.Platform = "Admob", .Revenue = 1.0});
  EXPECT_EQ(MonetizationPreferences::RevenueAdd.Get(), "0");
  EXPECT_EQ(Delivered("Adjust", "revenue").size(), 0u) << "Adjust starts with consent too";
}

// Tick must catch what an action throws: an exception escaping it would fail the test before the
// report is read.
TEST_F(Analytics, ADispatchedActionThatThrowsIsReportedToAppMetrica) {
  Monetization::Runtime::ThreadDispatcher::Enqueue([] { throw std::runtime_error("late"); });
  Monetization::Runtime::ThreadDispatcher::Instance().Tick();
  const auto reports = Delivered("AppMetrica", "exception");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["message"], "late");
}

TEST_F(Analytics, AnEmptyPathIsRefusedAndAQuoteCannotBreakTheJson) {
  AnalyticsManager::SendAppMetricaEvent("GameData", std::vector<std::string>{});
  const std::vector<std::string> path{"Levels", "Lvl_\"1", "Start"};
  AnalyticsManager::SendAppMetricaEvent("GameData", path);
  const auto sent = Delivered("AppMetrica", "event");
  ASSERT_EQ(sent.size(), 1u);
  // Each path element becomes a key nested in the one before, and the last becomes the value. The
  // quote inside the level name arrives escaped, so it stays part of the key.
  EXPECT_EQ(sent[0]["json"].dump(), R"({"Levels":{"Lvl_\"1":"Start"}})");
  EXPECT_TRUE(log.Contains("[Appmetrica] event 'GameData' has no parameters; not sent"));
}

} // namespace
