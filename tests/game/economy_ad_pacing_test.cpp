// The game's side of interstitials: which placements its StopAd flags let through, and its own
// pacing timer on the game clock.
#include "engine/core/log.h"
#include "game/economy/ads_timer_and_call_back.h"
#include "game/economy/first_ad_launch_timer.h"
#include "game/economy/interstitial_placements.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "support/test_app.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>

using game::AdsTimerAndCallBack;
using game::AppConstants;
using game::GameType;
namespace Placements = game::Placements;

namespace {

// AppConstants is shared by the whole process, so it is reset before and after each test; a flag
// or delay changed in one test would otherwise carry over into the next.
class AdPacing : public ::testing::Test {
protected:
  AdPacing() {
    engine::Log::SetEchoToStderr(false);
    game::ResetAppConstants();
  }
  // The body runs before the members are destroyed, so the advert runtime is reset while the app
  // still exists.
  ~AdPacing() override {
    Monetization::Runtime::MonetizationInitializeOnLoad::Reset();
    game::ResetAppConstants();
  }
  // Delays under test have to be in AppConstants before this is called, because the frame it steps
  // is where they are read.
  AdsTimerAndCallBack &Pacing() {
    AdsTimerAndCallBack::Create();
    app.Frame(); // its start reads the delays
    return *AdsTimerAndCallBack::Instance.get();
  }

  // Declared before the app, which writes its trace in here: members are destroyed in reverse
  // order, so the app is gone before its folder.
  testsupport::TempDir dir;
  testsupport::TestApp app{testsupport::TraceConfig(dir.path())};
};

TEST_F(AdPacing, WithEveryFlagAtItsDefaultOnlyTheStoppedPlacementsNeverReachTheAdverts) {
  const std::set<std::string_view> stopped{
      Placements::PanelClose, Placements::OnStickerPull,
      Placements::NoThanks,   Placements::LevelNextBtn_MainMenu,
      Placements::OnPageFlip, Placements::IdleAd};
  const std::string_view all[] = {Placements::DressUpNextBtn, Placements::MakeUpNextBtn,
                                  Placements::OnStickerPull,  Placements::NoThanks,
                                  Placements::OnPageFlip,     Placements::InGameDressUp,
                                  Placements::InGameMakeUp,   Placements::PanelClose,
                                  Placements::VipDressBtn,    Placements::LevelNextBtn_MainMenu,
                                  Placements::LevelNextBtn,   Placements::IdleAd,
                                  Placements::MetaRoom_Exit};
  // Every placement is requested before the trace is read; the set then drops repeats, so the
  // check is whether a placement reached the adverts, not how often.
  for (std::string_view placement : all) game::ShowInterstitialUnlessStopped(placement);
  std::set<std::string> requested;
  for (const auto &record : testsupport::TraceRecords(testsupport::TracePath(dir.path()), "ad"))
    requested.insert(record["placement"].get<std::string>());
  for (std::string_view placement : all)
    EXPECT_EQ(requested.count(std::string(placement)), stopped.count(placement) ? 0u : 1u)
        << placement;
}

TEST_F(AdPacing, TurningAFlagOffLetsItsPlacementThrough) {
  AppConstants.StopAdNoThanks = false;
  AppConstants.StopIntAdOnIdle = false;
  EXPECT_FALSE(game::IsInterstitialStopped(Placements::NoThanks));
  EXPECT_FALSE(game::IsInterstitialStopped(Placements::IdleAd));
  AppConstants.StopAdDressUpNextBtn = true;
  EXPECT_TRUE(game::IsInterstitialStopped(Placements::DressUpNextBtn));
}

struct TimerCase {
  const char *name;
  float firstAdDelay;   // NextInterstitialDelayFirstAd
  std::int64_t regular; // NextInterstitialDelay: no effect on the game's timer
  bool extend;          // the ads manager extended the timer at the start
  double seconds;       // then this long
  bool ready;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the struct's bytes.
void PrintTo(const TimerCase &c, std::ostream *out) { *out << c.name; }

class AdPacingTimer : public AdPacing, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(AdPacingTimer, ReadyOnlyOnceTheFirstAdDelayHasPassedSinceTheLastExtension) {
  const TimerCase &c = GetParam();
  AppConstants.NextInterstitialDelayFirstAd = c.firstAdDelay;
  AppConstants.NextInterstitialDelay = c.regular;
  AdsTimerAndCallBack &pacing = Pacing();
  // A timer that was never extended is not ready, even after 100 seconds against a delay of 30.
  if (c.extend) pacing.ExtendInterstitialTimeForAll();
  app.app().StepSeconds(c.seconds);
  EXPECT_EQ(pacing.ReadyForNextInterstitials(GameType::Tavimo), c.ready);
  EXPECT_EQ(pacing.ShouldShowAd(GameType::Tavimo), c.ready);
}

// The cases fall on either side of the first-ad delay: 29.9 seconds of 30 is too early, 30.1 is
// enough. With the regular delay at 5, 10 seconds is still too early, while lowering the first-ad
// delay to 10 makes 10.1 enough.
INSTANTIATE_TEST_SUITE_P(
    Delays, AdPacingTimer,
    ::testing::Values(TimerCase{"NeverExtended", 30, 30, false, 100, false},
                      TimerCase{"JustBeforeTheDelay", 30, 30, true, 29.9, false},
                      TimerCase{"JustAfterTheDelay", 30, 30, true, 30.1, true},
                      TimerCase{"ARegularDelayChangeIsIgnored", 30, 5, true, 10, false},
                      TimerCase{"AFirstAdDelayChangeCounts", 10, 30, true, 10.1, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AdPacing, ExtendingRestartsTheDelayAndExcludedGamesKeepTheirs) {
  AdsTimerAndCallBack &pacing = Pacing();
  pacing.ExtendInterstitialTimeForAll();
  // Past the default first-ad delay; the ASSERT makes sure of it, since the exclusion below shows
  // nothing unless the game is ready beforehand.
  app.app().StepSeconds(31);
  ASSERT_TRUE(pacing.ReadyForNextInterstitials(GameType::Tavimo));
  pacing.ExtendInterstitialTimeForAll({GameType::Tavimo});
  EXPECT_TRUE(pacing.ReadyForNextInterstitials(GameType::Tavimo)) << "excluded";
  pacing.ExtendInterstitialTimeForAll();
  EXPECT_FALSE(pacing.ReadyForNextInterstitials(GameType::Tavimo));
}

} // namespace

namespace {

TEST_F(AdPacing, TheFirstAdLaunchCountdownRunsOnceFromTheLaunchTime) {
  AppConstants.FirstAdLaunchTimer = 3;
  game::FirstAdLaunchTimer::Create();
  app.Frame();
  game::FirstAdLaunchTimer &timer = *game::FirstAdLaunchTimer::instance.get();
  timer.StartTimer();
  app.app().StepSeconds(2.5);
  EXPECT_FALSE(timer.IsFirstAdLaunchReady());
  // The timer counts in whole seconds: 2.5 seconds into a countdown of 3 it has dropped twice and
  // shows 1, not 0.5.
  EXPECT_FLOAT_EQ(timer.AdsTimer, 1);
  // A restart would put the countdown back to 3, and the next second would not be enough to finish
  // it.
  timer.StartTimer(); // ignored: it runs once per process
  app.app().StepSeconds(1);
  EXPECT_TRUE(timer.IsFirstAdLaunchReady());
  EXPECT_FLOAT_EQ(timer.AdsTimer, 0);
}

} // namespace
