// The ads manager over the simulated networks: consent first, network order and fallback, the
// retry back-off, the manager's pacing and how a rewarded request ends. Each run starts the
// runtime with the privacy policy accepted, so the networks start about three seconds in.
#include "ads_fixture.h"
#include "engine/platform/app_lifecycle.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/ads/rewarded_ad_adapter.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/facade/monetization_services.h"
#include "monetization/sim/consent_form_panel.h"
#include "monetization/sim/test_advert_overlay.h"

#include <cmath>
#include <ostream>

using Monetization::Runtime::AdsManager;
using Monetization::Runtime::MonetizationPreferences;
using Monetization::Runtime::RewardedEnd;
namespace Sim = Monetization::Runtime::Sim;
using testsupport::AdsManagerTest;

namespace {

// Start's 5 seconds and 20 more pass without acceptance, while accepted runs start their networks
// about three seconds in. An empty request log therefore means the runtime held back, not that the
// test looked too early.
TEST_F(AdsManagerTest, NoAdvertIsRequestedBeforeThePrivacyPolicyIsAccepted) {
  Start({}, false);
  Seconds(20);
  EXPECT_TRUE(Records("ad_request").empty());
  EXPECT_FALSE(AdsManager::IsInitialized);
}

class AdsConsent : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

// In the European area Start's five seconds pass with the consent form on screen, so the first
// check shows that accepting the policy alone requests nothing. Loads go out after the button
// press, and each request must carry the answer given.
TEST_P(AdsConsent, RequestsWaitForTheFormAndArePersonalisedOnlyWithConsent) {
  const bool consents = GetParam();
  Sim::SimSettings settings;
  settings.EuropeanArea = true;
  Start(settings);
  EXPECT_TRUE(Records("ad_request").empty()) << "the consent form is still up";
  Press(consents ? Sim::kConsentButtonName : Sim::kDoNotConsentButtonName);
  Seconds(4);
  const auto requests = Records("ad_request");
  // Five AppLovin units and the three AdMob units that load unasked make 8. Stopping on a wrong
  // count also keeps the loop below from passing on an empty list.
  ASSERT_EQ(requests.size(), 8u)
      << "five units on AppLovin; AdMob's banner and medium rectangle wait to be asked for";
  for (const auto &request : requests) EXPECT_EQ(request["personalised"], consents) << request;
}

INSTANTIATE_TEST_SUITE_P(Answers, AdsConsent, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Consents" : "Refuses"; });

// Both strings hold the first result expected for their format. The first letter of interstitial
// doubles as the expected return value: 's' as in shown:Admob means ShowInterstitial returns true,
// 'n' as in not_loaded means false.
struct OrderCase {
  const char *name;
  double appLovinFill, admobFill;
  const char *interstitial; // the result of the request
  const char *rewarded;
};
void PrintTo(const OrderCase &c, std::ostream *out) { *out << c.name; }

class AdsNetworkOrder : public AdsManagerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AdsNetworkOrder, AppLovinServesWhenItCanAndAdmobOtherwise) {
  const OrderCase &c = GetParam();
  Sim::SimSettings settings;
  settings.AppLovin.FillRate = c.appLovinFill;
  settings.Admob.FillRate = c.admobFill;
  Start(settings);
  Seconds(10); // past the manager's own pacing
  EXPECT_EQ(AdsManager::ShowInterstitial("LevelNextBtn", {}), c.interstitial[0] == 's');
  if (engine::GameObject::Find(Sim::kTestAdvertName)) WatchAndClose();
  AdsManager::ShowRewarded("300Coins", {});
  if (engine::GameObject::Find(Sim::kTestAdvertName)) WatchAndClose();
  // front() picks the outcome of the request itself, since watching the advert appends further
  // records such as closed or rewarded behind it.
  EXPECT_EQ(Results("Interstitial").front(), c.interstitial);
  EXPECT_EQ(Results("Rewarded").front(), c.rewarded);
  const auto firsts = Delivered("AppMetrica", "event");
  int reports = 0;
  for (const auto &event : firsts)
    reports += event.dump().find("FirstInterstitialNetworkIndex") != std::string::npos;
  EXPECT_EQ(reports, c.interstitial[0] == 's' ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, AdsNetworkOrder,
    ::testing::Values(OrderCase{"BothFill", 1, 1, "shown:AppLovin", "shown:AppLovin"},
                      OrderCase{"OnlyAdmobFills", 0, 1, "shown:Admob", "shown:Admob"},
                      OrderCase{"NothingFills", 0, 0, "not_loaded", "not_available"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, FailedLoadsAreRetriedAsEachNetworkSays) {
  Sim::SimSettings settings;
  settings.AppLovin.FillRate = 0;
  settings.Admob.FillRate = 0;
  Start(settings);
  // The run lasts 305 s with Start's 5. The first request goes out near 3 s and the eight gaps add
  // up to 262, so the ninth falls near 265 s and a tenth, 65 s later, after the end. Changing this
  // wait changes how many gaps are expected.
  Seconds(300);
  // Turns a unit's request log into the seconds between neighbours, n requests giving n - 1 gaps;
  // rounding absorbs frame-sized differences.
  const auto gaps = [&](std::string_view unit) {
    std::vector<long> seconds;
    const auto requests = Requests(unit);
    for (std::size_t i = 1; i < requests.size(); ++i)
      seconds.push_back(
          std::lround(requests[i]["t"].get<double>() - requests[i - 1]["t"].get<double>()));
    return seconds;
  };
  // Each gap is the one-second answer plus the back-off: 2, 4, 8, 16, 32, then 64 for ever.
  EXPECT_EQ(gaps("max-interstitial"), (std::vector<long>{3, 5, 9, 17, 33, 65, 65, 65}));
  EXPECT_EQ(gaps("max-rewarded"), std::vector<long>{3})
      << "one retry, armed again only once an advert was found ready";
  EXPECT_EQ(Requests("admob-interstitial").size(), 1u) << "AdMob waits for the next close";
}

TEST_F(AdsManagerTest, AFailedRewardedLoadIsRetriedOnceAfterAnAdvertWasReady) {
  Sim::SimSettings settings;
  settings.Admob.FillRate = 0;
  Start(settings);
  ASSERT_TRUE(AdsManager::HasRewardedAd()); // arms the retry
  Sim::SimSettings noFill = settings;
  noFill.AppLovin.FillRate = 0;
  // Swapped once the first video has loaded, so ShowRewarded still has one to show while the load
  // after its close fails. With no fill from the start there would be no ready advert to arm the
  // retry.
  Sim::SimSettings::Use(noFill);
  AdsManager::ShowRewarded("300Coins", {});
  WatchAndClose();
  Seconds(30);
  const auto requests = Requests("max-rewarded");
  ASSERT_EQ(requests.size(), 3u) << "the first, the one after the close, one retry";
  // One second for the failed answer plus the two-second back-off gives 3. The 30 seconds waited
  // would also have let a second retry appear, which the size check rules out.
  EXPECT_NEAR(requests[2]["t"].get<double>() - requests[1]["t"].get<double>(), 3, 0.1);
}

// watchToEnd matters only when an advert appears: true waits out the countdown, false presses skip
// after one second. showFails and offline both end in NotShown, but only offline is expected to
// leave a toast.
struct RewardCase {
  const char *name;
  bool watchToEnd, rewardSkipped, showFails, offline;
  RewardedEnd end;
  int rewards;
  bool toast;
};
void PrintTo(const RewardCase &c, std::ostream *out) { *out << c.name; }

class AdsRewarded : public AdsManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdsRewarded, EveryRequestEndsOnceAndOnlyAWatchedVideoPays) {
  const RewardCase &c = GetParam();
  Sim::SimSettings settings;
  settings.AppLovin.RewardSkipped = settings.Admob.RewardSkipped = c.rewardSkipped;
  settings.AppLovin.ShowFails = settings.Admob.ShowFails = c.showFails;
  Start(settings);
  Seconds(10);
  // Baseline for the timer check at the end: the interstitial is due here, so a false afterwards
  // comes from the rewarded request.
  ASSERT_TRUE(AdsManager::ReadyForNextInterstitial());
  if (c.offline) engine::AppLifecycle::SetNetworkReachable(false);
  int rewards = 0;
  std::vector<RewardedEnd> ends;
  AdsManager::ShowRewarded(
      "300Coins", [&] { ++rewards; }, [&](auto end) { ends.push_back(end); });
  app.Frames(2);
  if (engine::GameObject::Find(Sim::kTestAdvertName)) {
    if (c.watchToEnd) {
      WatchAndClose();
    } else {
      Seconds(1);
      Press(Sim::kAdSkipButtonName);
      Seconds(0.1);
    }
  }
  // Comparing with a one-element vector checks both the kind of ending and that the callback ran
  // exactly once.
  EXPECT_EQ(ends, std::vector{c.end});
  EXPECT_EQ(rewards, c.rewards);
  EXPECT_FALSE(engine::GameObject::Find(Sim::kTestAdvertName));
  EXPECT_EQ(AdsManager::ReadyForNextInterstitial(), c.rewards == 0)
      << "only a payout restarts the interstitial timer";
  EXPECT_EQ(!Records("toast").empty(), c.toast);
  // Reachability is changed through a static call, not on the fixture, so the Offline case has to
  // switch it back on.
  engine::AppLifecycle::SetNetworkReachable(true);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AdsRewarded,
    ::testing::Values(
        RewardCase{"WatchedToTheEnd", true, false, false, false, RewardedEnd::Rewarded, 1, false},
        RewardCase{"ClosedEarly", false, false, false, false, RewardedEnd::Closed, 0, false},
        RewardCase{"RewardSkipped", true, true, false, false, RewardedEnd::Closed, 0, false},
        RewardCase{"FailsToShow", true, false, true, false, RewardedEnd::NotShown, 0, false},
        RewardCase{"Offline", true, false, false, true, RewardedEnd::NotShown, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, AnInterstitialWithinTheDelayOfTheLastCloseIsNotShown) {
  Start();
  EXPECT_FALSE(AdsManager::ShowInterstitial("LevelNextBtn", {})) << "within 10 s of the start";
  Seconds(10);
  int closes = 0;
  ASSERT_TRUE(AdsManager::ShowInterstitial("LevelNextBtn", [&] { ++closes; }));
  WatchAndClose();
  EXPECT_EQ(closes, 1);
  // WatchAndClose returns 0.1 s after the close, so this makes 9.1 s of the 10 s delay and leaves
  // the 0.9 in the log line below. The next 1.1 s bring it to 10.2 and the show is accepted.
  Seconds(9);
  EXPECT_FALSE(AdsManager::ShowInterstitial("LevelNextBtn", [&] { ++closes; }));
  Seconds(1.1);
  EXPECT_TRUE(AdsManager::ShowInterstitial("LevelNextBtn", [&] { ++closes; }));
  EXPECT_EQ(Results("Interstitial"), (std::vector<std::string>{"paced", "shown:AppLovin", "closed",
                                                               "paced", "shown:AppLovin"}));
  EXPECT_TRUE(log.Contains("[SDK] ReadyForNextInterstitial : False, TimeLeft : 0.9"));
}

// ShowInterstitial returns true although the display then fails, so its result can't tell the
// caller that nothing appeared. The callback must still run, or a caller that continues from it
// would never go on.
TEST_F(AdsManagerTest, AFailingShowStillCallsTheInterstitialBack) {
  Sim::SimSettings settings;
  settings.AppLovin.ShowFails = true;
  Start(settings);
  Seconds(10);
  int closes = 0;
  ASSERT_TRUE(AdsManager::ShowInterstitial("LevelNextBtn", [&] { ++closes; }));
  app.Frames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Results("Interstitial").back(), "not_shown");
  EXPECT_TRUE(AdsManager::ReadyForNextInterstitial()) << "nothing was shown: no new delay";
}

} // namespace

namespace {

TEST_F(AdsManagerTest, AppOpenAdvertsNeverOnTheFirstLoadOfAFirstLaunchAndOnReturnOnlyWhenDue) {
  Start();
  Seconds(5);
  EXPECT_FALSE(AdsManager::showAppOpenOnLoad()) << "the first launch refuses to arm it";
  EXPECT_TRUE(Results("AppOpen").empty());

  Seconds(5); // game time is past the first app-open moment (10 s)
  AdsManager::ShowAppOpen();
  Seconds(Sim::TestAdvertOverlay::kInterstitialSeconds + 0.1);
  Press(Sim::kAdCloseButtonName);
  Seconds(0.1);
  AdsManager::ShowAppOpen(); // within NextAppOpenDelay of the last one
  EXPECT_EQ(Results("AppOpen"), (std::vector<std::string>{"shown:AppLovin", "closed"}));
  EXPECT_TRUE(log.Contains("isReady: False"));

  // No time has passed since the refusal above, so the delay is still running. The consent message
  // must appear all the same, which a readiness check that returned first would prevent.
  MonetizationPreferences::HasUserConsent_UMP.Set(false);
  AdsManager::ShowAppOpen();
  EXPECT_TRUE(log.Contains("Cannot show appopen ad because user consent is not received!"));
}

} // namespace

namespace {

TEST_F(AdsManagerTest, TheRewardedAdapterRaisesItsEventOnlyForAnEarnedReward) {
  Start();
  auto *adapter = engine::GameObject::Create("VideoButton")
                      ->AddComponent<Monetization::Runtime::RewardedAdAdapter>();
  adapter->PlacementName = "300Coins";
  int rewards = 0;
  adapter->OnRewardComplete.AddListener([&] { ++rewards; });
  adapter->CallRewardedAd();
  WatchAndClose();
  EXPECT_EQ(rewards, 1);
  Seconds(1.5); // AppLovin's next video loads
  adapter->CallRewardedAd();
  Seconds(1);
  Press(Sim::kAdSkipButtonName);
  Seconds(0.1);
  EXPECT_EQ(rewards, 1) << "skipped: no reward";
  // A watched video ends with rewarded in place of closed, so two requests give four records.
  EXPECT_EQ(Results("Rewarded"),
            (std::vector<std::string>{"shown:AppLovin", "rewarded", "shown:AppLovin", "closed"}));
}

} // namespace
