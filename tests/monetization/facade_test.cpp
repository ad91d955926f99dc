/*
 * Exercises the game-facing calls at three levels: the path-to-JSON helper, the request methods
 * while no network has started, and the stored switches. In the facade test the requests go
 * through the static services, and their results are read from callbacks, from the trace and from
 * the analytics log. These tests build their own TestApp instead of using the runtime fixture, so
 * static state has to be cleaned up by hand.
 */
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/analytics/path_event.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/facade/monetization_services.h"
#include "support/test_app.h"
#include "support/trace_lines.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationPreferences;
using Monetization::Runtime::MonetizationServices;
using Monetization::Runtime::NestPath;
using Monetization::Runtime::ProgressionStatus;

// The last string becomes the innermost value and the ones before it become nested keys. A single
// string is therefore a bare JSON string, and an empty path gives no value at all. Quotes inside a
// key come out escaped.
TEST(PathEvent, NestsEveryStringButTheLastAsAKey) {
  struct Case {
    std::vector<std::string> path;
    const char *json;
  };
  const Case cases[] = {
      {{"Start"}, R"("Start")"},
      {{"BattleMode", "Start"}, R"({"BattleMode":"Start"})"},
      {{"Levels", "Lvl_3", "DressUp", "Complete"},
       R"({"Levels":{"Lvl_3":{"DressUp":"Complete"}}})"},
      {{"a\"b", "c"}, R"({"a\"b":"c"})"},
  };
  for (const Case &c : cases) EXPECT_EQ(NestPath(c.path)->dump(), c.json);
  EXPECT_FALSE(NestPath({}));
}

TEST(MonetizationFacade, BeforeTheNetworksStartEveryRequestIsRecordedAndAnswersNoAdvert) {
  testsupport::TempDir dir;
  testsupport::TestApp run(testsupport::TraceConfig(dir.path()));
  // The networks are created but Initialize is not called, which is the state a request meets when
  // it comes too early.
  Monetization::Runtime::AnalyticsManager::CreateNetworks();
  int rewards = 0, bannerShows = 0;
  std::vector<Monetization::Runtime::RewardedEnd> ends;
  MonetizationServices::Ads::OnBannerVisible.Add(nullptr, [&](auto status) {
    // Adds one for Show and zero for another status, so the total counts shows alone.
    bannerShows += status == MonetizationServices::Ads::BannerStatus::Show;
  });

  MonetizationServices::Ads::ShowInterstitial("DressUpNextBtn");
  MonetizationServices::Ads::ShowRewarded([&] { ++rewards; }, "300Coins",
                                          [&](auto end) { ends.push_back(end); });
  MonetizationServices::Ads::ShowBanner();
  MonetizationServices::Analytics::SendEvent("GameDataProduction", {"Levels", "Lvl_1", "Start"});
  GameAnalytics::NewDesignEvent("Lv1:DressUp:Next");
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Lv1");
  // The handler refers to the local bannerShows while the event is static, so it must be gone
  // before this test returns.
  MonetizationServices::Ads::OnBannerVisible.Clear();

  EXPECT_FALSE(MonetizationServices::Ads::HasRewarded());
  EXPECT_EQ(rewards, 0) << "no video, so no reward";
  EXPECT_EQ(ends, (std::vector{Monetization::Runtime::RewardedEnd::NotShown}))
      << "the caller hears that nothing was shown";
  EXPECT_EQ(bannerShows, 1) << "the banner event is raised even with nothing loaded";
  const auto ads = testsupport::TraceRecords(testsupport::TracePath(dir.path()), "ad");
  // One record each for the interstitial, the rewarded video and the banner, in the order of the
  // calls. The assertion stops the test before a missing record could be indexed.
  ASSERT_EQ(ads.size(), 2u + 1u);
  EXPECT_EQ(ads[0]["placement"], "DressUpNextBtn");
  EXPECT_EQ(ads[0]["result"], "not_loaded");
  EXPECT_EQ(ads[1]["format"], "Rewarded");
  EXPECT_EQ(ads[1]["result"], "not_available");
  const auto events = testsupport::TraceRecords(testsupport::TracePath(dir.path()), "event");
  // The design and progression events leave no "event" record in the trace; they show up in the
  // analytics log below.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["json"], nlohmann::json::parse(R"({"Levels":{"Lvl_1":"Start"}})"));

  std::ifstream log(dir.path() / "analytics.jsonl");
  std::vector<std::string> types;
  for (std::string line; std::getline(log, line);)
    types.push_back(nlohmann::json::parse(line)["type"]);
  // The order matters too: activation has to come before the first event is delivered.
  EXPECT_EQ(types, (std::vector<std::string>{"activation", "event", "design", "progression"}))
      << "AppMetrica is activated as it is created";
  // Puts the runtime's statics back, so that the networks created here do not leak into the next
  // test.
  Monetization::Runtime::MonetizationInitializeOnLoad::Reset();
}

TEST(MonetizationPreferences, BoolsAreStoredAsOneOrZeroAndAbsentKeysReadTheirDefaults) {
  testsupport::TestApp run;
  EXPECT_FALSE(MonetizationPreferences::PrivacyPolicy.Get());
  EXPECT_TRUE(MonetizationPreferences::PersonalizedAds.Get());
  MonetizationPreferences::PrivacyPolicy.Set(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NorvalePrefs_PrivacyPolicy"), 1);
  // Written past the typed preference on purpose, to show that Get reads the raw integer under the
  // prefixed key.
  engine::PlayerPrefs::SetInt("NorvalePrefs_PersonalizedAds", 0);
  EXPECT_FALSE(MonetizationPreferences::PersonalizedAds.Get());
  // A stored value other than 0 or 1 still reads as true.
  engine::PlayerPrefs::SetInt("NorvalePrefs_PrivacyPolicy", 7);
  EXPECT_TRUE(MonetizationPreferences::PrivacyPolicy.Get());
}
