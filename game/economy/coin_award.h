// The story award: the wallet stores the coins now, the coin burst flies to the counter and the
// coin-unlocked sound plays; one second later the sound plays again and the counter is told the
// amount, which it counts up. The second is only the show: a kill or a scene change within it
// loses nothing.
//
//   void GameManager::UpdateCoin(int coins, engine::Vec3) {
//     addCoins = coins;
//     AwardCoins(*this, coinTextUpdate, coins);
//   }
//
// Each award carries its own amount to its own delayed call, so two awards within the second
// pay both amounts.
#pragma once

#include "engine/core/component.h"
#include "engine/event/event.h"

namespace game {

// The delayed call is `owner`'s "UpdateCoins": it ends with the owner and can be cancelled by
// that name.
void AwardCoins(engine::Component &owner, engine::Event<int> &coinEvent, int coins);

inline constexpr const char *kAwardCallName = "UpdateCoins";
inline constexpr float kAwardDelaySeconds = 1;

} // namespace game
