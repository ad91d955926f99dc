/*
 * Gives the game static calls for adverts, analytics, remote values and the runtime itself, mostly
 * passed straight to the managers. The interstitial does more: it checks the game's pacing and the
 * loaded advert, raises the loading screen, waits, and then shows the advert. The pacing hooks are
 * optional, and each is tested before it is called. Banner calls also tell listeners of the
 * change.
 */
#include "monetization/facade/monetization_services.h"

#include "engine/platform/store_review.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/remote_config_manager.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "monetization/facade/monetization_runner.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/runtime/message.h"

namespace Monetization::Runtime {

using Ads = MonetizationServices::Ads;

namespace {
// The time the loading screen is up before the advert is asked for.
constexpr float kShowInterstitialDelaySeconds = 0.5f;

// Looks the hook up when called, so it uses whatever the game has set by then, even if that
// changed while the advert was showing.
void HideLoadingScreen() {
  if (Ads::gamePacing.hideLoadingScreen) Ads::gamePacing.hideLoadingScreen();
}
} // namespace

// The switch has no default, which lets the compiler warn about a format without a name. "Unknown"
// is for a number outside the enum, such as a cast 6.
std::string_view AdFormatName(AdFormat format) {
  switch (format) {
  case AdFormat::Interstitial: return "Interstitial";
  case AdFormat::Rewarded: return "Rewarded";
  case AdFormat::AppOpen: return "AppOpen";
  case AdFormat::Banner: return "Banner";
  case AdFormat::MRec: return "MRec";
  case AdFormat::CollapsibleBanner: return "CollapsibleBanner";
  }
  return "Unknown";
}

// Both refusals are recorded and return before the loading screen is raised, so a refused request
// never covers the game. An unset readyForNextInterstitial counts as ready.
void Ads::ShowInterstitial(std::string_view placementName, const std::function<void()> &) {
  if (gamePacing.readyForNextInterstitial && !gamePacing.readyForNextInterstitial()) {
    RecordAd(AdFormat::Interstitial, placementName, "not_ready");
    return;
  }
  if (!AdsManager::HasInterstitialFixed()) {
    RecordAd(AdFormat::Interstitial, placementName, "not_loaded");
    return;
  }
  if (gamePacing.showLoadingScreen) gamePacing.showLoadingScreen();
  // The placement is copied into a string, since the caller's view may be gone when the action
  // runs half a second later.
  DelayedActionManager::Add(
      [placement = std::string(placementName)] { ShowInterstitialAd(placement); },
      kShowInterstitialDelaySeconds, "ShowInterstitial");
}

// Runs after the delay, when the manager may no longer be able to show. On false the cover is
// taken down here; on true that is left to the callback handed over.
void Ads::ShowInterstitialAd(std::string_view placementName) {
  // The cover is up: whatever the manager says, it goes again.
  if (!AdsManager::ShowInterstitial(placementName, HideLoadingScreen)) HideLoadingScreen();
}

// True does not promise that ShowInterstitial will go ahead: that asks HasInterstitialFixed
// instead, and the pacing hook can still refuse.
bool Ads::HasInterstitial() { return AdsManager::HasInterstitial(); }

void Ads::ExtendInterstitialTime() { AdsManager::ExtendInterstitialTime(); }

bool Ads::HasRewarded() { return AdsManager::HasRewardedAd(); }

void Ads::ShowRewarded(const std::function<void()> &onRewarded, std::string_view placementName,
                       std::function<void(RewardedEnd)> onEnd) {
  AdsManager::ShowRewarded(placementName, onRewarded, std::move(onEnd));
}

// The event follows the manager's call whatever came of it, so listeners learn that the banner was
// asked for, not that an advert has filled it.
void Ads::ShowBanner() {
  AdsManager::ShowBanner();
  OnBannerVisible.Raise(BannerStatus::Show);
}

void Ads::HideBanner() {
  AdsManager::HideBanner();
  OnBannerVisible.Raise(BannerStatus::Hide);
}

// Unlike the banner, the medium rectangle raises no event when shown or hidden.
void Ads::ShowMrec() { AdsManager::ShowMRec(); }

void Ads::HideMrec() { AdsManager::HideMRec(); }

void MonetizationServices::Analytics::SendEvent(std::string_view eventName,
                                                std::span<const std::string> parameters) {
  AnalyticsManager::SendAppMetricaEvent(eventName, parameters);
}

// Boxes the value for the manager. The body is in this source file, so other files can link only
// the types instantiated below; a new type needs its own line there, or its callers fail at link
// time.
template <class T>
void MonetizationServices::Remote::AddOrUpdateValue(std::string_view key, T value) {
  RemoteConfigManager::AddOrUpdateValue(key, BoxedValue(std::move(value)));
}

template <class T> T MonetizationServices::Remote::GetRemoteValue(std::string_view key) {
  return RemoteConfigManager::GetRemoteValue<T>(key).Value;
}

// The remote value types the game may use.
template void MonetizationServices::Remote::AddOrUpdateValue<bool>(std::string_view, bool);
template void MonetizationServices::Remote::AddOrUpdateValue<int>(std::string_view, int);
template void MonetizationServices::Remote::AddOrUpdateValue<std::int64_t>(std::string_view,
                                                                           std::int64_t);
template void MonetizationServices::Remote::AddOrUpdateValue<float>(std::string_view, float);
template void MonetizationServices::Remote::AddOrUpdateValue<double>(std::string_view, double);
template void MonetizationServices::Remote::AddOrUpdateValue<std::string>(std::string_view,
                                                                          std::string);
template void MonetizationServices::Remote::AddOrUpdateValue<BoxedValue>(std::string_view,
                                                                         BoxedValue);
// BoxedValue can be added but has no line here, so the game names a concrete type to read a value.
template bool MonetizationServices::Remote::GetRemoteValue<bool>(std::string_view);
template int MonetizationServices::Remote::GetRemoteValue<int>(std::string_view);
template std::int64_t MonetizationServices::Remote::GetRemoteValue<std::int64_t>(std::string_view);
template float MonetizationServices::Remote::GetRemoteValue<float>(std::string_view);
template double MonetizationServices::Remote::GetRemoteValue<double>(std::string_view);
template std::string MonetizationServices::Remote::GetRemoteValue<std::string>(std::string_view);

// Disposes of the remote configuration alone; the adverts, analytics and start-up state are not
// touched from here.
void MonetizationServices::Remote::Reset() { RemoteConfigManager::Dispose(); }

void MonetizationServices::SDK::Initialize() { MonetizationInitializeOnLoad::Initialize(); }

// True as soon as the runner object exists, which is before the policy is accepted and consent
// answered, so it does not mean that adverts are ready. It turns false again once that object is
// destroyed.
bool MonetizationServices::SDK::IsInitialized() {
  return static_cast<bool>(MonetizationRunner::instance);
}

void MonetizationServices::SDK::ShowInAppReview() {
  Message::Log(Tag::InAppReview, "Showing the in-app review");
  engine::StoreReview::Request();
}

} // namespace Monetization::Runtime
