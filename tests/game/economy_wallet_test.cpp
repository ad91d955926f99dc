// The coin wallet alone, with no screen at all: it stores every change when it is made and never
// overflows.
#include "engine/core/log.h"
#include "engine/io/safe_file.h"
#include "game/economy/coin_wallet.h"
#include "game/state/game_prefs.h"
#include "support/test_app.h"

#include <climits>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace {

using game::CoinWallet;
using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;

struct WalletCase {
  const char *name;
  int balance;
  int award;    // -1: none
  int spend;    // -1: none
  bool spent;   // the wallet took the spend
  int expected; // the stored balance afterwards
  friend void PrintTo(const WalletCase &c, std::ostream *os) { *os << c.name; }
};

class Wallet : public ::testing::TestWithParam<WalletCase> {};

TEST_P(Wallet, StoresEachChangeOnTheDiskWhenItIsMade) {
  engine::LogCapture log;
  testsupport::TempDir dir;
  testsupport::TestApp app(testsupport::TestConfig(dir.path()));
  const WalletCase &c = GetParam();
  GamePrefs::Set(PrefKeys::Coins, c.balance);
  GamePrefs::Save();
  if (c.award >= 0) CoinWallet::Award(c.award);
  if (c.spend >= 0) {
    EXPECT_EQ(CoinWallet::Spend(c.spend), c.spent);
  }
  EXPECT_EQ(CoinWallet::Balance(), c.expected);
  // No frame has ended, so only a save made with the change is on the disk.
  const auto prefs = nlohmann::json::parse(*engine::ReadFile(dir.path() / "prefs.json"));
  EXPECT_EQ(prefs["ints"]["Coins"], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wallet,
    ::testing::Values(WalletCase{"AnAward", 10, 40, -1, false, 50},
                      WalletCase{"ASpendItCovers", 150, -1, 100, true, 50},
                      WalletCase{"ASpendOfTheWholeBalance", 100, -1, 100, true, 0},
                      WalletCase{"ASpendItCannotCover", 99, -1, 100, false, 99},
                      WalletCase{"AnAwardPastTheTopStopsThere", INT_MAX - 5, 10, -1, false,
                                 INT_MAX},
                      WalletCase{"ANegativeBalanceAffordsNothing", INT_MIN, -1, 0, false, INT_MIN}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WalletRefusals, NegativeAmountsChangeNothingAndAreLogged) {
  engine::LogCapture log;
  testsupport::TestApp app;
  GamePrefs::Set(PrefKeys::Coins, 10);
  CoinWallet::Award(-5);
  EXPECT_FALSE(CoinWallet::Spend(-5));
  EXPECT_EQ(CoinWallet::Balance(), 10);
  EXPECT_TRUE(log.Contains("[CoinWallet] a negative award -5 is ignored"));
  EXPECT_TRUE(log.Contains("[CoinWallet] a negative price -5 is refused"));
}

} // namespace
