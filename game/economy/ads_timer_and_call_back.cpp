/*
 * Keeps two delays per game and turns them into two absolute deadlines each time the timer is
 * extended. The readiness check then picks one deadline by whether the first ad has been watched.
 * The monetization runtime reaches this object through hooks that Create installs, for both
 * extending and asking. Delays must be set before an extension can have any effect.
 */
#include "game/economy/ads_timer_and_call_back.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/economy/reward_ad_loading.h"
#include "game/state/app_constants.h"
#include "game/state/process_instance.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/facade/monetization_services.h"

#include <algorithm>

namespace game {

using Monetization::Runtime::AdsManager;
using Monetization::Runtime::MonetizationServices;

void AdsTimerAndCallBack::Create() {
  engine::GameObject::Create("AdsTimerAndCallBack")->AddComponent<AdsTimerAndCallBack>();
  AdsManager::OnExtendInterstitialTime = [] {
    // The hooks look the instance up on each call and keep no pointer to it, so with no instance
    // an extension does nothing and the readiness answer is false.
    if (AdsTimerAndCallBack *pacing = Instance.get()) pacing->ExtendInterstitialTimeForAll();
  };
  MonetizationServices::Ads::gamePacing = {
      .readyForNextInterstitial =
          [] {
            const AdsTimerAndCallBack *pacing = Instance.get();
            return pacing && pacing->ReadyForNextInterstitials(GameType::Tavimo);
          },
      .showLoadingScreen =
          [] {
            if (RewardAdLoading *cover = RewardAdLoading::instance.get())
              cover->ShowLoadingScreen();
          },
      .hideLoadingScreen =
          [] {
            if (RewardAdLoading *cover = RewardAdLoading::instance.get())
              cover->HideLoadingScreen();
          }};
}

void AdsTimerAndCallBack::Awake() { KeepFirstInstance(Instance, this); }

void AdsTimerAndCallBack::Start() {
  Gametype = GameType::Tavimo;
  SetInterstitialDelayForAllGame();
}

void AdsTimerAndCallBack::SetInterstitialDelay(GameType game, float firstAdDelay,
                                               float regularAdDelay, bool HasFirstWatced) {
  // Deadlines already running stay as they are; new delays count from the next extension. Passing
  // false for the flag puts the first-ad deadline in force again.
  interstitialDelays[game] = {firstAdDelay, regularAdDelay};
  hasFirstAdBeenShown[game] = HasFirstWatced;
}

void AdsTimerAndCallBack::SetInterstitialDelayForAllGame() {
  SetInterstitialDelay(GameType::Tavimo, AppConstants.NextInterstitialDelayFirstAd,
                       static_cast<float>(AppConstants.NextInterstitialDelay), false);
}

void AdsTimerAndCallBack::ExtendInterstitialTime(GameType game) {
  const auto it = interstitialDelays.find(game);
  // A game without delays gets no deadlines, so an extension that arrives before Start has filled
  // them in leaves the game not ready.
  if (it == interstitialDelays.end()) return;
  const double now = engine::Time::time();
  // Both deadlines are stored, so the watched flag can change later without a new extension.
  // Delays of 60 and 90 extended at time 100 give 160 and 190.
  interstitialTimers[game] = {now + it->second.firstAd, now + it->second.regular};
}

void AdsTimerAndCallBack::ExtendInterstitialTimeForAll(const std::vector<GameType> &excluded) {
  // The loop walks the delays while the extension writes only to the timers, so the map being
  // iterated is not changed.
  for (const auto &[game, delays] : interstitialDelays)
    if (std::find(excluded.begin(), excluded.end(), game) == excluded.end())
      ExtendInterstitialTime(game);
}

bool AdsTimerAndCallBack::ReadyForNextInterstitials(GameType game) const {
  const auto timers = interstitialTimers.find(game);
  if (timers == interstitialTimers.end()) return false;
  const double deadline = ISFirstAdWatch(game) ? timers->second.regular : timers->second.firstAd;
  return engine::Time::time() > deadline;
}

bool AdsTimerAndCallBack::ISFirstAdWatch(GameType game) const {
  const auto it = hasFirstAdBeenShown.find(game);
  return it != hasFirstAdBeenShown.end() && it->second;
}

void AdsTimerAndCallBack::InvokeReward() {
  // The callback is taken out before it runs, so it fires once per registration, and it may
  // register a new one for the next call without that being wiped.
  if (auto reward = std::exchange(OnRewardCompleteOnInter, nullptr)) reward();
}

} // namespace game
