// The coin counter in a small scene (a canvas with the counter, and the burst overlay) on a
// fixed-step clock: an earning and a spending count, a run killed within an award's second, and
// two quick story awards.
#include "content/economy/coin_objects.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/economy/coin_award.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/coins_manager.h"
#include "game/economy/over_lay_calling.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "support/test_app.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using game::CoinsManager;
using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;

using testsupport::kStep;

// The object whose delayed calls carry the awards, as the level controller's do.
class AwardOwner : public engine::Behaviour<AwardOwner> {};

class CoinsTest : public ::testing::Test {
protected:
  CoinsTest() { Open(testsupport::TestConfig(dir.path())); }

  void Open(engine::AppConfig config) {
    app.reset();
    app = std::make_unique<engine::App>(std::move(config));
    app->world().RegisterScene("Coins", [] {
      content::economy::CreateCoinBurstOverlay();
      engine::GameObject *canvas = engine::ui::CreateCanvas("Canvas");
      content::economy::AddCoinCounter(canvas->transform(), {.anchorMin = {0.5f, 1},
                                                             .anchorMax = {0.5f, 1},
                                                             .anchoredPosition = {-300, -90},
                                                             .sizeDelta = {320, 100}});
      engine::GameObject::Create("Owner")->AddComponent<AwardOwner>();
    });
    app->world().LoadScene("Coins");
    app->StepFrames(2); // built at the end of the first, started on the second
  }
  void Wait(float seconds) { app->StepFrames(static_cast<int>(seconds / kStep + 0.5f)); }
  CoinsManager &counter() { return *CoinsManager::instance; }
  std::string Shown() { return counter().coinText->text; }
  int Stored() { return GamePrefs::Get(PrefKeys::Coins); }
  int ShownValue() { return std::stoi(Shown()); }

  testsupport::TempDir dir;
  std::unique_ptr<engine::App> app;
};

struct CountCase {
  const char *name;
  int balance, amount;
  const char *label;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const CountCase &c, std::ostream *os) { *os << c.name; }
};

class CoinCount : public CoinsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CoinCount, CountsFromTheShownNumberToTheWalletsBalanceOverOneSecond) {
  const CountCase c = GetParam();
  GamePrefs::Set(PrefKeys::Coins, c.balance);
  counter().UpdateCoinsText();
  const int target = c.balance + c.amount;
  if (c.amount >= 0)
    game::CoinWallet::Award(c.amount);
  else
    ASSERT_TRUE(game::CoinWallet::Spend(-c.amount));
  EXPECT_EQ(Stored(), target) << "the wallet stores the change when it is made";
  EXPECT_EQ(Shown(), std::to_string(c.balance)) << "the counter waits to be told";
  game::GameManager::coinTextUpdate.Raise(c.amount);
  EXPECT_TRUE(counter().scoresToAdd->gameObject()->activeSelf());
  EXPECT_EQ(counter().scoresToAdd->text, c.label);
  Wait(0.5f);
  const int half = ShownValue();
  EXPECT_NEAR(half, c.balance + c.amount / 2, std::abs(c.amount) / 10);
  Wait(0.45f);
  EXPECT_NE(ShownValue(), target) << "still counting just before the second is up";
  EXPECT_TRUE((ShownValue() - half) * c.amount > 0) << "it counts towards the target";
  Wait(0.1f);
  EXPECT_EQ(Shown(), std::to_string(target));
  EXPECT_FALSE(counter().scoresToAdd->gameObject()->activeSelf());
  EXPECT_EQ(Stored(), target);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoinCount,
                         ::testing::Values(CountCase{"AwardOf100", 0, 100, "+100"},
                                           CountCase{"SpendOf250", 300, -250, "-250"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The award used to reach the disk only when its delayed call told the counter, a second later.
TEST_F(CoinsTest, ARunKilledWithinTheAwardsSecondKeepsTheAward) {
  GamePrefs::Set(PrefKeys::Coins, 40);
  counter().UpdateCoinsText();
  auto &owner = *engine::World::Current().FindObjectOfType<AwardOwner>();
  game::AwardCoins(owner, game::GameManager::coinTextUpdate, 100);
  Wait(0.3f);
  ASSERT_EQ(Shown(), "40") << "the counter has not been told yet";
  // A kill leaves what the disk holds at this moment: copy it and start over from the copy.
  testsupport::TempDir afterKill;
  std::filesystem::copy(dir.path(), afterKill.path(),
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  Open(testsupport::TestConfig(afterKill.path()));
  EXPECT_EQ(Stored(), 140);
  EXPECT_EQ(Shown(), "140");
}

TEST_F(CoinsTest, TwoAwardsWithinOneSecondEachPayTheirOwnAmount) {
  engine::LogCapture log;
  GamePrefs::Set(PrefKeys::Coins, 10);
  counter().UpdateCoinsText();
  auto &owner = *engine::World::Current().FindObjectOfType<AwardOwner>();
  game::AwardCoins(owner, game::GameManager::coinTextUpdate, 100);
  EXPECT_EQ(game::OverLayCalling::Instance->coinBurst->coinsInFlight(), 50)
      << "the burst flies to the counter at once";
  EXPECT_EQ(Stored(), 110);
  Wait(0.4f);
  game::AwardCoins(owner, game::GameManager::coinTextUpdate, 30);
  EXPECT_EQ(Stored(), 140);
  Wait(0.55f);
  EXPECT_EQ(Shown(), "10") << "the counter is told when each second is up";
  Wait(1.5f);
  EXPECT_EQ(Shown(), "140");
  EXPECT_EQ(log.Count("Coins are being added 100"), 1);
  EXPECT_EQ(log.Count("Coins are being added 30"), 1);
}

TEST_F(CoinsTest, OneFlownCoinLandsCallsBackOnceAndIsGone) {
  int landed = 0;
  counter().AddCoinsWithAnimation(0, 1, 540, 1500, true, [&] { ++landed; });
  // The template is inactive, so the active object of that name is the copy.
  engine::Ref<engine::GameObject> coin = engine::GameObject::Find("FlyingCoin");
  ASSERT_TRUE(coin) << "a live copy of the template flies";
  EXPECT_FALSE(coin->transform()->GetChild(0)->gameObject()->activeSelf()) << "trail hidden";
  Wait(3.3f); // scale 1.2 s, jump 1 s, then index x 1.2 s to the icon
  EXPECT_EQ(landed, 0);
  Wait(0.2f);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(coin) << "destroyed once it landed";
}

TEST_F(CoinsTest, TheOverlayOutlivesSceneLoadsAndStaysTheOnlyOne) {
  game::OverLayCalling *first = game::OverLayCalling::Instance.get();
  ASSERT_TRUE(first);
  app->world().LoadScene("Coins"); // builds another overlay, which removes itself
  app->StepFrames(2);
  EXPECT_EQ(game::OverLayCalling::Instance.get(), first);
  int overlays = 0;
  app->world().ForEachObject([&](engine::GameObject &go) {
    if (go.GetComponent<game::OverLayCalling>()) ++overlays;
  });
  EXPECT_EQ(overlays, 1);
}

} // namespace
