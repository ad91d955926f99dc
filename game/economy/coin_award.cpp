/*
 * Stores the award first and then plays the show around it; a missing overlay, counter or sound
 * manager drops only its own part.
 */
#include "game/economy/coin_award.h"

#include "game/economy/coin_wallet.h"
#include "game/economy/coins_manager.h"
#include "game/economy/over_lay_calling.h"
#include "game/shell/sound_manager.h"

namespace game {

namespace {
void PlayCoinUnlocked() {
  if (SoundManager *sound = SoundManager::instance.get(); sound && sound->gameSoundSFX.CoinUnlocked)
    sound->PlaySFX_UI(sound->gameSoundSFX.CoinUnlocked);
}
} // namespace

void AwardCoins(engine::Component &owner, engine::Event<int> &coinEvent, int coins) {
  CoinWallet::Award(coins);
  if (OverLayCalling *overlay = OverLayCalling::Instance.get()) {
    CoinsManager *counter = CoinsManager::instance.get();
    overlay->MoveBucks(counter ? counter->coinImgTr.get() : nullptr);
  }
  PlayCoinUnlocked();
  // The event is held by reference and must outlive the pending call, while the amount is copied.
  owner.Invoke(kAwardCallName, kAwardDelaySeconds, [&coinEvent, coins] {
    PlayCoinUnlocked();
    coinEvent.Raise(coins);
  });
}

} // namespace game
