/*
 * Runs the full-screen adverts of both networks through one cycle: register for events, load,
 * show, reload when the advert closes or fails to show. A show call stores the placement and
 * callbacks in the unit, and the later SDK events use them for revenue, records and the answer to
 * the caller. Interstitial and rewarded units answer through stored callbacks; the app-open unit
 * has none and works with the manager, which hides and resumes the banners around it.
 */
#include "monetization/ads/network_ad_units.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/ads/main_thread_handler.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/runtime/message.h"

#include <algorithm>
#include <utility>

namespace Monetization::Runtime {

namespace {
constexpr int kMaxRetryExponent = 6; // retries settle at 2^6 = 64 s
constexpr float kRewardedRetrySeconds = 2;
} // namespace

std::string_view RewardedEndName(RewardedEnd end) {
  switch (end) {
  case RewardedEnd::Rewarded: return "rewarded";
  case RewardedEnd::Closed: return "closed";
  case RewardedEnd::NotShown: return "not_shown";
  }
  // Reached only by a value outside the enumerators; it keeps every path returning a name.
  return "not_shown";
}

template <class Unit>
void NetworkUnitLink::Listen(const std::string &id, std::weak_ptr<Unit> unit) {
  // Stays empty for a unit without OnDisplayed, which here means all but the app-open unit. The
  // other handlers are required of every unit, hence the empty OnRewarded and OnLoaded bodies in
  // the header.
  std::function<void()> displayed;
  if constexpr (requires(Unit & u) { u.OnDisplayed(); })
    displayed = OnMain(unit, &Unit::OnDisplayed);
  sdk_.SetListener(id, {.loaded = OnMain(unit, &Unit::OnLoaded),
                        .loadFailed = OnMain(unit, &Unit::OnLoadFailed),
                        .displayed = std::move(displayed),
                        .displayFailed = OnMain(unit, &Unit::OnDisplayFailed),
                        .rewarded = OnMain(unit, &Unit::OnRewarded),
                        .hidden = OnMain(unit, &Unit::OnHidden),
                        .revenuePaid = OnMain(unit, &Unit::OnRevenue)});
}

void NetworkUnitLink::Load(const std::string &id, AdFormat format) {
  // Consent decides whether the request may be personalised (AdMob's "npa").
  sdk_.Load(id, format, MonetizationPreferences::PersonalizedAds.Get());
}

void NetworkUnitLink::ReportRevenue(const Sim::AdImpression &impression, AdFormat format,
                                    const std::string &placement,
                                    const std::string &configuredId) const {
  // MAX names the network and unit behind each impression, while AdMob is reported under a fixed
  // source and the configured id. Currency is not set, so it keeps the default of AdRevenueInfo.
  AnalyticsManager::ReportAdRevenue({.Platform = isMax_ ? "AppLovin" : "Admob",
                                     .AdSource = isMax_ ? impression.networkName : "Admob_Native",
                                     .AdUnitName = isMax_ ? impression.adUnitId : configuredId,
                                     .AdPlacement = placement,
                                     .Format = format,
                                     .Revenue = impression.revenue});
}

// ---- interstitial ---------------------------------------------------------------------------

void NetworkInterstitialAdUnit::Initialize(std::string id) {
  AdUnit::Initialize(std::move(id));
  if (IsAdUnitEmpty()) return;
  // The listener goes in before the first load, so that load's outcome has somewhere to go. The
  // same order holds in the other two units.
  Listen(adUnitId, weak_from_this());
  LoadInterstitial();
}

void NetworkInterstitialAdUnit::LoadInterstitial() {
  if (!IsAdUnitEmpty()) Load(adUnitId, AdFormat::Interstitial);
}

bool NetworkInterstitialAdUnit::HasInterstitial(bool doRequest) {
  if (IsAdUnitEmpty()) return false;
  const bool ready = sdk_.IsReady(adUnitId);
  if (!ready && doRequest && isMax_) LoadInterstitial();
  // Holds the state from before the request: a load started just above still answers false, and
  // the caller has to ask again later.
  return ready;
}

void NetworkInterstitialAdUnit::ShowInterstitial(std::string_view placement,
                                                 std::function<void(bool)> onClosed) {
  placementName = placement;
  // One show at a time: a second call before the close replaces this callback, and the first
  // caller would get no answer.
  onAdClosed = std::move(onClosed);
  sdk_.Show(adUnitId, placement);
}

// The next failure starts again from the 2 s wait.
void NetworkInterstitialAdUnit::OnLoaded() { retryAttempt = 0; }

void NetworkInterstitialAdUnit::OnLoadFailed(const std::string &error) {
  Message::LogWarning(isMax_ ? Tag::Applovin : Tag::Admob, "Interstitial failed to load: " + error);
  if (!isMax_) return;
  retryAttempt += 1;
  // The attempt is counted before the shift: the first failure gives 1 << 1 = 2 s, the sixth 1 <<
  // 6 = 64 s, and the seventh is capped at 64 s as well.
  const float delay = static_cast<float>(1 << std::min(kMaxRetryExponent, retryAttempt));
  DelayedActionManager::Add(
      [unit = weak_from_this()] {
        if (auto live = unit.lock()) live->LoadInterstitial();
      },
      delay);
}

void NetworkInterstitialAdUnit::OnDisplayFailed(const std::string &error) {
  Message::LogError(isMax_ ? Tag::Applovin : Tag::Admob, "Interstitial failed to show: " + error);
  LoadInterstitial();
  if (auto closed = std::exchange(onAdClosed, nullptr)) closed(false);
}

void NetworkInterstitialAdUnit::OnHidden() {
  LoadInterstitial();
  // The exchange empties the member before the call, so the callback runs once at most and may
  // itself show another interstitial without its new callback being wiped.
  if (auto closed = std::exchange(onAdClosed, nullptr)) closed(true);
}

void NetworkInterstitialAdUnit::OnRevenue(const Sim::AdImpression &impression) {
  ReportRevenue(impression, AdFormat::Interstitial, placementName, adUnitId);
}

// ---- rewarded -------------------------------------------------------------------------------

void NetworkRewardedAdUnit::Initialize(std::string id) {
  AdUnit::Initialize(std::move(id));
  if (IsAdUnitEmpty()) return;
  Listen(adUnitId, weak_from_this());
  LoadRewarded();
}

void NetworkRewardedAdUnit::LoadRewarded() {
  if (!IsAdUnitEmpty()) Load(adUnitId, AdFormat::Rewarded);
}

bool NetworkRewardedAdUnit::HasRewarded(bool doRequest) {
  if (IsAdUnitEmpty()) return false;
  if (sdk_.IsReady(adUnitId)) {
    requestAdOnFail = true;
    return true;
  }
  if (doRequest && isMax_) LoadRewarded();
  return false;
}

void NetworkRewardedAdUnit::ShowRewarded(std::string_view placement,
                                         std::function<void()> onRewarded,
                                         std::function<void(RewardedEnd)> onEndCallback) {
  placementName = placement;
  onRewardComplete = std::move(onRewarded);
  onEnd = std::move(onEndCallback);
  // Left over from an earlier video, a true here would make the next one count as Rewarded even if
  // closed early.
  rewardEarned = false;
  sdk_.Show(adUnitId, placement);
}

void NetworkRewardedAdUnit::OnLoadFailed(const std::string &error) {
  Message::LogWarning(isMax_ ? Tag::Applovin : Tag::Admob, "Rewarded failed to load: " + error);
  if (!isMax_ || !requestAdOnFail) return;
  // Disarmed before the timer is set: if the retry fails too, it stops there until HasRewarded
  // finds an advert ready.
  requestAdOnFail = false;
  DelayedActionManager::Add(
      [unit = weak_from_this()] {
        if (auto live = unit.lock()) live->LoadRewarded();
      },
      kRewardedRetrySeconds);
}

void NetworkRewardedAdUnit::OnDisplayFailed(const std::string &error) {
  Message::LogError(isMax_ ? Tag::Applovin : Tag::Admob, "Rewarded failed to show: " + error);
  LoadRewarded();
  End(RewardedEnd::NotShown);
}

void NetworkRewardedAdUnit::OnRewarded() {
  // Remembered for OnHidden, which picks the end result from it. The reward itself is paid right
  // here, without waiting for the close, and a repeated event finds the callback gone.
  rewardEarned = true;
  if (auto reward = std::exchange(onRewardComplete, nullptr)) reward();
}

void NetworkRewardedAdUnit::OnHidden() {
  LoadRewarded();
  // Relies on the reward event being handled first: OnRewarded then OnHidden ends as Rewarded,
  // OnHidden alone as Closed.
  End(rewardEarned ? RewardedEnd::Rewarded : RewardedEnd::Closed);
}

void NetworkRewardedAdUnit::OnRevenue(const Sim::AdImpression &impression) {
  ReportRevenue(impression, AdFormat::Rewarded, placementName, adUnitId);
}

void NetworkRewardedAdUnit::End(RewardedEnd end) {
  // An unpaid reward dies with its video. It is cleared before the end callback runs, because that
  // callback may show another video and store a new reward.
  onRewardComplete = nullptr;
  if (auto callback = std::exchange(onEnd, nullptr)) callback(end);
}

// ---- app-open -------------------------------------------------------------------------------

void NetworkAppOpenAdUnit::Initialize(std::string id) {
  AdUnit::Initialize(std::move(id));
  if (IsAdUnitEmpty()) return;
  Listen(adUnitId, weak_from_this());
  LoadAppOpen();
}

void NetworkAppOpenAdUnit::LoadAppOpen() {
  // No loading while an advert is on screen, so OnHidden and OnDisplayFailed must clear
  // isAppOpenVisible before they call this.
  if (!IsAdUnitEmpty() && !isAppOpenVisible) Load(adUnitId, AdFormat::AppOpen);
}

bool NetworkAppOpenAdUnit::HasAppOpen(bool doRequest) {
  if (IsAdUnitEmpty() || isAppOpenVisible) return false;
  const bool ready = sdk_.IsReady(adUnitId);
  // Unlike in the other two units, doRequest starts a load for either network.
  if (!ready && doRequest) LoadAppOpen();
  return ready;
}

void NetworkAppOpenAdUnit::ShowAppOpen(std::string_view placement) {
  placementName = placement;
  Message::Log(isMax_ ? Tag::Applovin : Tag::Admob, "Appopen Showed: " + placementName);
  RecordAd(AdFormat::AppOpen, placement, isMax_ ? "shown:AppLovin" : "shown:Admob");
  AdsManager::HideAllBanners();
  sdk_.Show(adUnitId, placement);
}

void NetworkAppOpenAdUnit::OnLoaded() {
  if (!showAppOpenOnLoad) return;
  // The arming is withdrawn through the manager before the show, as this one advert uses it up;
  // loads after that are kept for later calls.
  AdsManager::ShowAppOpenOnLoad(false);
  AdsManager::ExtendAppOpenTime();
  ShowAppOpen("on_first_load");
}

// Sets no retry timer; a later HasAppOpen with doRequest asks again.
void NetworkAppOpenAdUnit::OnLoadFailed(const std::string &error) {
  Message::LogWarning(isMax_ ? Tag::Applovin : Tag::Admob, "Appopen failed to load: " + error);
}

// Set by the display event rather than by ShowAppOpen, so a show that fails never counts as
// visible.
void NetworkAppOpenAdUnit::OnDisplayed() { isAppOpenVisible = true; }

void NetworkAppOpenAdUnit::OnDisplayFailed(const std::string &error) {
  Message::LogError(isMax_ ? Tag::Applovin : Tag::Admob, "Appopen failed to show: " + error);
  isAppOpenVisible = false;
  RecordAd(AdFormat::AppOpen, placementName, "not_shown");
  // The banners went for the advert that never came: they come back.
  AdsManager::ResumeAllBanners();
  LoadAppOpen();
}

void NetworkAppOpenAdUnit::OnHidden() {
  Message::Log(isMax_ ? Tag::Applovin : Tag::Admob, "Appopen Closed");
  AdsManager::ResumeAllBanners();
  isAppOpenVisible = false;
  RecordAd(AdFormat::AppOpen, placementName, "closed");
  LoadAppOpen();
}

void NetworkAppOpenAdUnit::OnRevenue(const Sim::AdImpression &impression) {
  ReportRevenue(impression, AdFormat::AppOpen, placementName, adUnitId);
}

} // namespace Monetization::Runtime
