/*
 * Shows the screen when OnEnvironmentWorkingComplete is raised and closes it once, by either
 * button. isScreenClosed is the shared latch: NoThanksButton and RewardEarned set it before
 * paying, and both return early once it is set. ClaimRewardBtn only asks for the video; its
 * callbacks do the paying and the resetting. Coins go through GameManager when there is one,
 * otherwise straight to CoinWallet.
 */
#include "game/levelend/level_complete_script.h"

#include "engine/core/log.h"
#include "game/economy/coin_wallet.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <string>

namespace game {

namespace {

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;

// Takes a pointer to member, so the clip is looked up only once a SoundManager is known to exist
// and callers need no check.
void PlayUiSound(engine::AudioClipPtr GameSoundSFX::*clip) {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
}

} // namespace

void LevelCompleteScript::Awake() {
  if (engine::GameObject *screen = GameoverUi.get())
    screenAnimator = screen->GetComponent<engine::Animator>();
}

void LevelCompleteScript::Start() { AppConstants.noThanksBtnClicked = false; }

void LevelCompleteScript::OnEnable() {
  GameManager::OnEnvironmentWorkingComplete.Add(this, &LevelCompleteScript::ShowScreen);
}

void LevelCompleteScript::OnDisable() {
  GameManager::OnEnvironmentWorkingComplete.Remove(this, &LevelCompleteScript::ShowScreen);
}

void LevelCompleteScript::ShowScreen() {
  PlayUiSound(&GameSoundSFX::confettiSound);
  if (GameoverUi) GameoverUi->SetActive(true);
}

void LevelCompleteScript::UpdateRewardMultiplier(int value) {
  rewardMultiplierCounter = value;
  if (rewardMultiplierText) rewardMultiplierText->text = "x" + std::to_string(value);
}

bool LevelCompleteScript::IsVideoAvailable() const {
  return MonetizationServices::Ads::HasRewarded();
}

void LevelCompleteScript::AwardFrom(const engine::Ref<engine::Transform> &from, int coins) {
  GameManager *gm = GameManager::instance.get();
  if (!gm) {
    // Without a GameManager the coins are still awarded, only without a starting point.
    CoinWallet::Award(coins);
    return;
  }
  const engine::Transform *start = from.get();
  gm->UpdateCoin(coins, start ? start->position() : engine::Vec3{});
}

void LevelCompleteScript::NoThanksButton() {
  if (!AppConstants.isUiClickable || isScreenClosed) return;
  // Set ahead of the ad and the payment, so a second press or a reward arriving later finds the
  // screen closed.
  isScreenClosed = true;
  AppConstants.noThanksBtnClicked = true;
  if (!AppConstants.StopAdNoThanks)
    MonetizationServices::Ads::ShowInterstitial(Placements::NoThanks);
  if (GameManager *gm = GameManager::instance.get(); gm && gm->TopUi) gm->TopUi->SetActive(true);
  PlayUiSound(&GameSoundSFX::NextBtn);
  AwardFrom(coinsStartingPos_100, currentLevelCoinsEarned);
  GameAnalytics::NewDesignEvent(
      AnalyticsNames::LevelEvent(GameManager::levelNum, AnalyticsNames::NoThanks));
  engine::Log::Message("Claim 1x spawn coins:" + std::to_string(currentLevelCoinsEarned));
  if (engine::Animator *animator = screenAnimator.get()) animator->SetTrigger("LevelComplete");
  // The object stays active for a second after the trigger, and the closed event is raised only
  // then, unlike in RewardEarned.
  Invoke("CloseScreen", 1, [this] { CloseScreen(); });
}

void LevelCompleteScript::ClaimRewardBtn() {
  if (!AppConstants.isUiClickable || isScreenClosed) return;
  PlayUiSound(&GameSoundSFX::NextBtn);
  // Checked before rewardedAdClicked is set, so a press with no video ready does not block a later
  // one.
  if (!IsVideoAvailable()) {
    GameManager::OnVideoNotAvailable.Raise();
    return;
  }
  if (rewardedAdClicked) return;
  rewardedAdClicked = true;
  // With the needle stopped it enters no new zone, so rewardMultiplierCounter keeps the value
  // shown at the press.
  if (engine::Animator *needle = meterNeedleAnimator.get()) needle->SetEnabled(false);
  // The video may outlast this screen; through the Ref the callbacks then do nothing.
  engine::Ref<LevelCompleteScript> self = this;
  MonetizationServices::Ads::ShowRewarded(
      [self] {
        if (LevelCompleteScript *screen = self.get()) screen->RewardEarned();
      },
      Placements::Rewarded300Coins,
      [self](Monetization::Runtime::RewardedEnd) {
        if (LevelCompleteScript *screen = self.get()) screen->RewardedVideoEnded();
      });
}

void LevelCompleteScript::RewardedVideoEnded() {
  // Earned, the screen has closed. Otherwise the claim must work again (else only no-thanks
  // could leave) and the needle, stopped for the video, runs on.
  if (isScreenClosed) return;
  rewardedAdClicked = false;
  if (engine::Animator *needle = meterNeedleAnimator.get()) needle->SetEnabled(true);
}

void LevelCompleteScript::RewardEarned() {
  if (isScreenClosed) return;
  isScreenClosed = true;
  rewardedAdClicked = false;
  // The counter is already in coins: a zone tagged 3 at 100 coins has set it to 300, so nothing is
  // multiplied here.
  if (coinsStartingPos_300) AwardFrom(coinsStartingPos_300, rewardMultiplierCounter);
  if (engine::Animator *animator = screenAnimator.get()) animator->SetTrigger("LevelComplete");
  // The diary takes over at once; the screen leaves a second later, as after no-thanks.
  GameManager::OnLevelCompleteScreenClosed.Raise();
  Invoke("HideScreen", 1, [this] {
    if (GameoverUi) GameoverUi->SetActive(false);
  });
}

void LevelCompleteScript::CloseScreen() {
  if (GameoverUi) GameoverUi->SetActive(false);
  GameManager::OnLevelCompleteScreenClosed.Raise();
}

} // namespace game
