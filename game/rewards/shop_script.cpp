/*
 * Counts rewarded videos down to a coin payout. A press goes through WatchVideoToGetCoins to the
 * ad call, whose reward callback runs OnRewardEarned to move the stored count and redraw it.
 * Enabling the panel also raises the shared dialogue flag and hides the hand hints and the MREC
 * ad; disabling it only lowers the flag.
 */
#include "game/rewards/shop_script.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/book/book_host.h"
#include "game/economy/coin_award.h"
#include "game/makeup/tube_and_tissue_drag_controller.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/facade/monetization_services.h"

#include <string>

namespace game {

namespace {
using Ads = Monetization::Runtime::MonetizationServices::Ads;
} // namespace

void ShopScript::OnEnable() {
  AppConstants.IsDialogueOpened = true;
  ShowCount();
  if (Book::BookHost *host = Book::BookHost::Current()) host->PageIsFlipped();
  for (const auto &hand : handIndicators)
    if (engine::GameObject *go = hand.get()) go->SetActive(false);
  if (TubeAndTissueDragController *tube = TubeAndTissueDragController::instance.get())
    tube->HideHandIndicator();
  Ads::HideMrec();
}

void ShopScript::OnDisable() { AppConstants.IsDialogueOpened = false; }

void ShopScript::ShowCount() {
  if (engine::ui::Text *text = videosToWatchText.get())
    text->text = std::to_string(GamePrefs::Get(PrefKeys::WatchVideosForCoins));
}

bool ShopScript::HasRewardAvailable() const { return Ads::HasRewarded(); }

void ShopScript::WatchVideoToGetCoins() {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.NextBtn);
  // Comes before the latch is set, so a press with no video ready raises the notice and leaves the
  // button usable.
  if (!HasRewardAvailable()) {
    GameManager::OnVideoNotAvailable.Raise();
    engine::Log::Message("No Ad available, please try again");
    return;
  }
  if (rewardedAdClicked) return;
  rewardedAdClicked = true;
  engine::Ref<ShopScript> self = this;
  Ads::ShowRewarded(
      [self] {
        if (ShopScript *shop = self.get()) shop->OnRewardEarned();
      },
      Placements::VideoFromShop,
      // Closed early, refused or offline: the button may ask again.
      [self](Monetization::Runtime::RewardedEnd) {
        if (ShopScript *shop = self.get()) shop->rewardedAdClicked = false;
      });
}

void ShopScript::OnRewardEarned() {
  const int left = GamePrefs::Get(PrefKeys::WatchVideosForCoins);
  // The stored count still includes the video just watched. From 3, the first video stores 2 and
  // the second stores 1; the third finds 1, pays 20000 coins and starts again at 3. A stored 0
  // would pay as well.
  if (left < 2) {
    engine::Log::Message("Reward Granted " + std::to_string(kRewardCoins));
    // Set before the award, whose save of the store carries it: a kill cannot leave the coins
    // paid with the count still at its last video, which would pay again.
    GamePrefs::Set(PrefKeys::WatchVideosForCoins, kVideosPerReward);
    // The usual route passes the shop's position along with the amount; without a game manager the
    // coins are awarded directly.
    if (GameManager *gm = GameManager::instance.get())
      gm->UpdateCoin(kRewardCoins, transform()->position());
    else
      AwardCoins(*this, GameManager::coinTextUpdate, kRewardCoins);
  } else {
    GamePrefs::Set(PrefKeys::WatchVideosForCoins, left - 1);
  }
  // Cleared here as well as in the end callback, so the next video does not depend on that
  // callback following a reward.
  rewardedAdClicked = false;
  ShowCount();
}

} // namespace game
