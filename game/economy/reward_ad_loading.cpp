/*
 * Shows, spins and hides the advert cover. Showing and hiding only switch the panel's active
 * state, which Update reads to decide whether the spinner turns.
 */
#include "game/economy/reward_ad_loading.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_lifecycle.h"
#include "monetization/ads/ads_manager.h"

namespace game {

namespace {
constexpr float kSpinDegreesPerSecond = 360;
}

void RewardAdLoading::Awake() {
  instance = this;
  engine::World::Current().DontDestroyOnLoad(gameObject());
}

void RewardAdLoading::OnEnable() {
  engine::AppLifecycle::pauseChanged.Add(this, &RewardAdLoading::OnApplicationPause);
}

void RewardAdLoading::OnDisable() {
  engine::AppLifecycle::pauseChanged.Remove(this, &RewardAdLoading::OnApplicationPause);
}

void RewardAdLoading::ShowLoadingScreen() {
  engine::GameObject *cover = rewardLoadingPanel.get();
  // With no interstitial loaded, no advert would follow whose closing could take the cover away.
  if (!cover || !Monetization::Runtime::AdsManager::HasInterstitialFixed()) return;
  cover->SetActive(true);
}

void RewardAdLoading::HideLoadingScreen() {
  if (engine::GameObject *cover = rewardLoadingPanel.get()) cover->SetActive(false);
}

void RewardAdLoading::Update() {
  engine::GameObject *cover = rewardLoadingPanel.get();
  engine::GameObject *spinner = rotatingCircle.get();
  if (!cover || !cover->activeSelf() || !spinner) return;
  // Unscaled time keeps the spinner turning while the game's time is stopped; a frame of 1/60 s
  // turns it by 6 degrees.
  spinner->transform()->Rotate({0, 0, -kSpinDegreesPerSecond * engine::Time::unscaledDeltaTime()});
}

void RewardAdLoading::OnApplicationPause(bool paused) {
  // Acts on the return only; going to the background leaves the cover as it is.
  if (!paused) HideLoadingScreen();
}

} // namespace game
