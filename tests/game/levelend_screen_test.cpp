// The level-complete screen in the real "Gameplay" scene: the meter's zones in a table (what the
// needle shows and what an earned video pays), one close per screen whichever button is pressed
// twice, and the claim button without a video.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/event_system.h"
#include "game/economy/coin_wallet.h"
#include "game/levelend/level_complete_script.h"
#include "game/levelend/multiplier_arrow_script.h"
#include "game/levelend/tasks_completion_bar.h"
#include "game/state/app_constants.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace {

using game::CoinWallet;
using game::GameManager;
using game::LevelCompleteScript;
using game::MultiplierArrowScript;

class LevelEndTest : public ::testing::Test {
protected:
  LevelEndTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    engine::ui::EventSystem::Install(app.app()); // the buttons and the zones' trigger contacts
    testsupport::OpenGameplay(app, 0);
    GameManager::OnLevelCompleteScreenClosed.Add(nullptr, [this] { ++closes; });
    GameManager::OnEnvironmentWorkingComplete.Raise(); // the episode ended: the screen shows
    app.Frame();
  }
  ~LevelEndTest() override { game::LevelStatics::ResetProcess(); }

  LevelCompleteScript &Screen() {
    engine::GameObject *host = engine::GameObject::Find("LevelCompleteScreen");
    EXPECT_NE(host, nullptr) << "the scene has no level-complete screen";
    return *host->GetComponent<LevelCompleteScript>();
  }
  MultiplierArrowScript &Needle() {
    engine::GameObject *tip = engine::GameObject::Find("MeterNeedle/Tip");
    EXPECT_NE(tip, nullptr);
    return *tip->GetComponent<MultiplierArrowScript>();
  }
  // A zone the needle enters, tagged `tag`.
  engine::Collider2D &ZoneTagged(const std::string &tag) {
    engine::GameObject *zone = engine::GameObject::Create("TestZone");
    zone->SetTag(tag);
    return *zone->AddComponent<engine::CircleCollider2D>();
  }

  testsupport::TestApp app;
  engine::LogCapture log;
  int closes = 0;
};

struct ZoneCase {
  const char *name;
  const char *tag; // nullptr: the needle never entered a zone
  const char *shown;
  int paid;
  friend void PrintTo(const ZoneCase &c, std::ostream *os) { *os << c.name; }
};

class MeterZones : public LevelEndTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(MeterZones, TheZoneUnderTheNeedleIsWhatAnEarnedVideoPays) {
  const ZoneCase &c = GetParam();
  LevelCompleteScript &screen = Screen();
  ASSERT_TRUE(screen.GameoverUi->activeSelf());
  // The scene's needle sweeps over the real zones; start from a known reward.
  screen.meterNeedleAnimator->SetEnabled(false);
  screen.rewardMultiplierCounter = 2;
  screen.rewardMultiplierText->text = "x2";
  if (c.tag) Needle().OnTriggerEnter2D(ZoneTagged(c.tag));
  EXPECT_EQ(screen.rewardMultiplierText->text, c.shown);
  const int before = CoinWallet::Balance();
  screen.RewardEarned();
  EXPECT_EQ(CoinWallet::Balance() - before, c.paid) << "paid through the wallet";
  EXPECT_EQ(closes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeterZones,
    ::testing::Values(ZoneCase{"tag_3", "3", "x300", 300}, ZoneCase{"tag_5", "5", "x500", 500},
                      ZoneCase{"no_zone_pays_the_default_counter", nullptr, "x2", 2},
                      ZoneCase{"a_tag_that_is_no_number_is_skipped", "Untagged", "x2", 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, TheNeedleSweepsOverTheScenesZones) {
  LevelCompleteScript &screen = Screen();
  screen.rewardMultiplierText->text.clear();
  app.Frames(150); // more than one sweep
  EXPECT_EQ(screen.rewardMultiplierText->text.front(), 'x') << "the needle entered no zone";
}

TEST_F(LevelEndTest, ASecondNoThanksOrALateRewardPaysNothingMore) {
  LevelCompleteScript &screen = Screen();
  const int before = CoinWallet::Balance();
  screen.NoThanksButton();
  screen.NoThanksButton();
  screen.ClaimRewardBtn();
  screen.RewardEarned(); // a reward that arrives after the screen was left
  app.Frames(70);
  EXPECT_EQ(CoinWallet::Balance() - before, 100);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(screen.GameoverUi->activeSelf());
  EXPECT_TRUE(game::AppConstants.noThanksBtnClicked);
}

TEST_F(LevelEndTest, NoThanksShrinksTheMeterAwayBeforeTheScreenCloses) {
  LevelCompleteScript &screen = Screen();
  screen.NoThanksButton();
  app.Frames(30);
  engine::GameObject *meter = engine::GameObject::Find("RewardMeter");
  ASSERT_NE(meter, nullptr);
  EXPECT_NEAR(meter->transform()->localScale().x, 0, 1e-3) << "\"LevelComplete\" did not play";
  EXPECT_EQ(closes, 0);
  app.Frames(40);
  EXPECT_EQ(closes, 1);
}

TEST_F(LevelEndTest, ClaimWithoutAVideoSaysSoAndLeavesTheScreenOpen) {
  LevelCompleteScript &screen = Screen();
  int notices = 0;
  GameManager::OnVideoNotAvailable.Add(nullptr, [&notices] { ++notices; });
  ASSERT_FALSE(screen.IsVideoAvailable());
  screen.ClaimRewardBtn();
  app.Frames(70);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(screen.rewardedAdClicked);
  EXPECT_TRUE(screen.GameoverUi->activeSelf());
}

// The video's end without its reward (the scenario levelend/a_claim_without_its_reward_... plays
// it through the simulated network): the needle, stopped for the video, sweeps on.
TEST_F(LevelEndTest, AVideoEndedWithoutItsRewardLeavesTheScreenAsBeforeTheClaim) {
  LevelCompleteScript &screen = Screen();
  screen.rewardedAdClicked = true;
  screen.meterNeedleAnimator->SetEnabled(false);
  screen.RewardedVideoEnded();
  EXPECT_FALSE(screen.rewardedAdClicked);
  EXPECT_TRUE(screen.meterNeedleAnimator->enabled());
  EXPECT_TRUE(screen.GameoverUi->activeSelf());
  EXPECT_EQ(closes, 0);
}

TEST_F(LevelEndTest, ButtonsDoNothingWhileTheUiIsNotClickable) {
  LevelCompleteScript &screen = Screen();
  game::AppConstants.isUiClickable = false;
  screen.NoThanksButton();
  app.Frames(70);
  EXPECT_EQ(closes, 0);
  game::AppConstants.isUiClickable = true;
}

// The dress-up panel's points: the strip pops in with the book, the points light up to the count
// of dressed slots, all of them above two, and the ones past a lower count fade out again.
TEST_F(LevelEndTest, TheProgressPointsFollowTheDressedSlots) {
  GameManager &gm = *GameManager::instance;
  engine::GameObject *panel = gm.dressUpUi_TasksBullets.get();
  ASSERT_NE(panel, nullptr);
  gm.dressUpUi->SetActive(true); // as the dress-up step shows it
  panel->SetActive(true);
  auto *bar = panel->GetComponent<game::TasksCompletionBar>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->barPointsTr.size(), 3u);
  engine::Transform *strip = panel->transform()->GetChild(0);
  EXPECT_EQ(strip->localScale().x, 0) << "hidden until the book is there";
  GameManager::OnDressUpStarted.Raise(nullptr);
  app.Frames(32);
  EXPECT_NEAR(strip->localScale().x, 1, 1e-3) << "popped in";
  auto lit = [bar] {
    std::string pattern;
    for (const auto &point : bar->barPointsTr) pattern += point->color().a > 0.99f ? '#' : '.';
    return pattern;
  };
  const float fade = game::TasksCompletionBar::kFadeSeconds;
  for (auto [count, expected] : {std::pair{1, "#.."}, {2, "##."}, {3, "###"}, {1, "#.."}}) {
    SCOPED_TRACE(count);
    GameManager::OnDressUpProgressUpdate.Raise(count);
    app.Frames(static_cast<int>(fade * 60) + 2);
    EXPECT_EQ(lit(), expected);
  }
}

} // namespace
