// The coin wallet: the one owner of the balance (the preference "Coins"), below every screen.
// Each change is stored the moment it is made (the preference store is saved on the spot), so
// a kill or a scene change right after an award or a spend loses nothing. Screens only show the
// balance: the counter (CoinsManager) animates towards Balance() when told through the hub's
// coinTextUpdate, which callers raise after the wallet took the change.
//
//   CoinWallet::Award(50);                       // stored now; the counter counts up later
//   if (CoinWallet::Spend(100)) ... unlock ...    // false: too few coins, nothing changed
//
// The balance saturates at the int's bounds instead of overflowing. Main thread only.
#pragma once

#include <functional>

namespace game {

class CoinWallet {
public:
  static int Balance();
  static bool CanAfford(int price); // price >= 0
  // Adds `coins` (>= 0; a negative award is logged and ignored) and stores the balance.
  static void Award(int coins);
  // Takes `price` coins (>= 0) when the balance holds them and stores the balance; false, with
  // nothing changed, when it does not.
  static bool Spend(int price);
  // A spend and what it buys as one durable change: when the balance holds `price`, the coins
  // are taken, `record` writes the purchase's own preference changes (an unlock key, or an entry
  // of the purchase journal for an unlock kept in another file) and the store is saved once with
  // both, so a kill leaves either neither or both. False, with `record` not run, when short.
  static bool Purchase(int price, const std::function<void()> &record);
};

} // namespace game
