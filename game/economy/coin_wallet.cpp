#include "game/economy/coin_wallet.h"

#include "engine/core/log.h"
#include "game/state/game_prefs.h"

#include <cstdint>
#include <limits>
#include <string>

namespace game {

namespace {

int SaturatedBalance(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

// Stored now rather than at the frame's end: the change must survive a kill in this frame. A
// disk that refuses is logged by the store, which tries again every frame.
void StoreBalance(int balance) {
  GamePrefs::Set(PrefKeys::Coins, balance);
  GamePrefs::Save();
}

bool IsValidPrice(int price) {
  if (price >= 0) return true;
  engine::Log::Error("[CoinWallet] a negative price " + std::to_string(price) + " is refused");
  return false;
}

} // namespace

int CoinWallet::Balance() { return GamePrefs::Get(PrefKeys::Coins); }

bool CoinWallet::CanAfford(int price) {
  return price >= 0 && static_cast<std::int64_t>(Balance()) - price >= 0;
}

void CoinWallet::Award(int coins) {
  if (coins < 0) {
    engine::Log::Error("[CoinWallet] a negative award " + std::to_string(coins) + " is ignored");
    return;
  }
  StoreBalance(SaturatedBalance(static_cast<std::int64_t>(Balance()) + coins));
}

bool CoinWallet::Spend(int price) {
  return Purchase(price, [] {});
}

bool CoinWallet::Purchase(int price, const std::function<void()> &record) {
  if (!IsValidPrice(price) || !CanAfford(price)) return false;
  GamePrefs::Set(PrefKeys::Coins, Balance() - price);
  record();
  GamePrefs::Save();
  return true;
}

} // namespace game
