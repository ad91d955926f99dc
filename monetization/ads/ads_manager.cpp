/*
 * Chooses which ad network serves each request and paces the full-screen adverts. After a delay
 * the networks are built from the settings into one vector and their SDKs started; each SDK's
 * answer marks its network usable and gives its units their ids. Requests go through FirstNetwork,
 * which walks the vector in order and passes over a network that has not answered yet. The banner
 * and the medium rectangle share two templates, and the wish these record outlives the networks,
 * since Dispose leaves it alone.
 */
#include "monetization/ads/ads_manager.h"

#include "engine/core/time.h"
#include "engine/io/trace.h"
#include "monetization/ads/avoid_app_open.h"
#include "monetization/ads/banner_ad_units.h"
#include "monetization/ads/network_ad_units.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/remote_config_manager.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/internet/internet_availability.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/runtime/message.h"
#include "monetization/runtime/mobile_toast.h"

#include <algorithm>
#include <cstdio>

namespace Monetization::Runtime {

namespace {
constexpr float kInitializeDelaySeconds = 2;

// Dispose keeps this switch and the ended mark below; only Reset clears both.
bool appOpenOnLoad = false;
bool appOpenOnLoadEnded = false; // no more arming in this run
// The order is the priority. Pointers and references into it last only until InitializeNetworks or
// Dispose clears it.
std::vector<AdNetworkController> networks;
// Counts the runs, so a network answering after a Dispose is not taken for a new one.
int generation = 0;

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

template <class Starter>
AdNetworkController Build(const char *name, Sim::AdNetworkSim &sdk, bool isMax,
                          AdNetworkInfo info) {
  // Designated initializers must follow the order of the fields in AdNetworkController.
  return {.name = name,
          .IsInitialized = false,
          .adUnitInfo = std::move(info),
          .adNetwork = std::make_shared<Starter>(),
          .interstitial = std::make_shared<NetworkInterstitialAdUnit>(sdk, isMax),
          .rewarded = std::make_shared<NetworkRewardedAdUnit>(sdk, isMax),
          .appOpen = std::make_shared<NetworkAppOpenAdUnit>(sdk, isMax),
          .banner = std::make_shared<NetworkBannerAdUnit>(sdk, isMax),
          .mrec = std::make_shared<NetworkMRecAdUnit>(sdk, isMax)};
}

// The network's SDK is ready: each unit with an id in the network's settings starts.
void OnComplete(AdNetworkController &network) {
  network.IsInitialized = true;
  const auto unitId = [&](AdFormat format) {
    // A format missing from the settings gives an empty id, which keeps that unit idle.
    const auto unit = network.adUnitInfo.TryGetAdUnitInfo(format);
    return unit ? unit->AdUnitId : std::string();
  };
  network.interstitial->Initialize(unitId(AdFormat::Interstitial));
  network.rewarded->Initialize(unitId(AdFormat::Rewarded));
  network.appOpen->Initialize(unitId(AdFormat::AppOpen));
  network.banner->Initialize(unitId(AdFormat::Banner));
  network.mrec->Initialize(unitId(AdFormat::MRec));
}

void StartNetwork(std::size_t index) {
  AdNetworkController &network = networks[index];
  // The callback carries an index and the run number, not the reference, because the vector may be
  // cleared before the SDK answers. Started in run 0 and answered after one Dispose, it finds
  // generation 1 and does nothing.
  network.adNetwork->Initialize(network.adUnitInfo.AppKey, [index, run = generation] {
    if (run == generation && index < networks.size()) OnComplete(networks[index]);
  });
}

template <class Ready> AdNetworkController *FirstNetwork(Ready ready) {
  // The walk stops at the first match, so a later network is not asked. Asking can have an effect:
  // with a predicate that passes true, each unready unit on the way may start a load.
  for (AdNetworkController &network : networks)
    if (network.IsInitialized && ready(network)) return &network;
  return nullptr;
}
} // namespace

void RecordAd(AdFormat format, std::string_view placement, std::string_view result) {
  engine::Trace::Record(
      "ad", {{"format", AdFormatName(format)}, {"placement", placement}, {"result", result}});
}

void AdsManager::Initialize() {
  if (IsInitialized) {
    Message::LogWarning(Tag::SDK, "Ads already initialized.");
    return;
  }
  // Set before the delay, so a second call during the wait is refused too.
  IsInitialized = true;
  DelayedActionManager::Add(InitializeNetworks, kInitializeDelaySeconds, "Initializing Ads");
}

void AdsManager::InitializeNetworks() {
  if (!IsInitialized) return; // disposed while waiting
  const AdUnitsConfiguration config = AdUnitsConfiguration::Load();
  TestAds = config.TestAds;
  networks.clear();
  // Pushed first, so AppLovin has index 0 and is preferred whenever both networks are ready.
  networks.push_back(
      Build<AdNetworkAppLovin>("AppLovin", Sim::AdNetworkSim::AppLovin(), true, config.Applovin));
  networks.push_back(Build<AdNetworkAdmob>("Admob", Sim::AdNetworkSim::Admob(), false,
                                           TestAds ? config.AdmobTest : config.Admob));
  flag = false;
  // This and the next call loop over the networks, so they come after the building; they come
  // before the SDKs start so that the units have position and switch before they get their ids.
  SetBannersPosition(config.bannerSettings);
  ShowAppOpenOnLoad(config.ShowAppopenOnLoad);
  // Starting waits until both networks are in the vector: a later push_back could move the
  // elements and leave StartNetwork's reference dangling.
  for (std::size_t index = 0; index < networks.size(); ++index) StartNetwork(index);
  // Pacing starts here, so the first interstitial also waits the full remote delay.
  ExtendInterstitialTime();
}

void AdsManager::Dispose() {
  IsInitialized = false;
  networks.clear();
  // Makes the answers still on their way from this run's SDKs stale.
  ++generation;
}

const std::vector<AdNetworkController> &AdsManager::Networks() { return networks; }

bool AdsManager::HasInterstitialFixed() {
  // Passing false keeps this a pure question that asks for no load; the found pointer converts to
  // true and nullptr to false.
  return FirstNetwork([](auto &n) { return n.interstitial->HasInterstitial(false); });
}

bool AdsManager::ReadyForNextInterstitial() {
  // Strictly later: with the timer at 30, a request at exactly 30 is still refused.
  return engine::Time::unscaledTime() > InterstitialTimer;
}

bool AdsManager::HasInterstitial() { return ReadyForNextInterstitial() && HasInterstitialFixed(); }

bool AdsManager::ShowInterstitial(std::string_view placementName,
                                  std::function<void()> onAdClosed) {
  const bool ready = ReadyForNextInterstitial();
  // For the log only. A timer of 42.5 at time 40 prints 2.5, and one already past prints 0.0.
  const double left = std::clamp(InterstitialTimer - engine::Time::unscaledTime(), 0.0, 1000.0);
  Message::Log(Tag::SDK, std::string("ReadyForNextInterstitial : ") + (ready ? "True" : "False") +
                             ", TimeLeft : " + OneDecimal(left));
  // Checked before the networks are asked, so a paced request starts no load.
  if (!ready) {
    RecordAd(AdFormat::Interstitial, placementName, "paced");
    return false;
  }
  AdNetworkController *network =
      FirstNetwork([](auto &n) { return n.interstitial->HasInterstitial(true); });
  if (!network) {
    RecordAd(AdFormat::Interstitial, placementName, "not_loaded");
    return false;
  }
  if (!flag) {
    flag = true;
    // The distance from the start of the vector is the network's index: 0 for AppLovin, 1 for
    // Admob.
    const auto index = std::to_string(network - networks.data());
    AnalyticsManager::SendEvent("Extras", {{"FirstInterstitialNetworkIndex", index}});
  }
  ExtendAppOpenTime();
  RecordAd(AdFormat::Interstitial, placementName, "shown:" + network->name);
  // The placement is copied into a string because the callback can run after the caller's text
  // behind the view has gone.
  network->interstitial->ShowInterstitial(
      placementName,
      [placement = std::string(placementName), onAdClosed = std::move(onAdClosed)](bool shown) {
        RecordAd(AdFormat::Interstitial, placement, shown ? "closed" : "not_shown");
        if (onAdClosed) onAdClosed();
        // An advert that could not be shown leaves the timer as it was, so the next request is not
        // held back by it.
        if (shown) ExtendInterstitialTime();
      });
  return true;
}

void AdsManager::ExtendInterstitialTime() {
  // The delay counts from now and is not added to what was left: with a delay of 30, a call at 100
  // gives 130 even if the timer stood at 120.
  InterstitialTimer =
      engine::Time::unscaledTime() + RemoteConfigManager::Configuration().NextInterstitialDelay;
  if (OnExtendInterstitialTime) OnExtendInterstitialTime();
}

bool AdsManager::HasRewardedAd() {
  return FirstNetwork([](auto &n) { return n.rewarded->HasRewarded(false); });
}

void AdsManager::ShowRewarded(std::string_view placementName, std::function<void()> onRewarded,
                              std::function<void(RewardedEnd)> onEnd) {
  // Captures by reference, so it may be used only in this call and before onEnd is moved into the
  // show callback below.
  const auto refuse = [&](const char *toast, bool isLong, const char *result) {
    MobileToast::Show(toast, isLong);
    RecordAd(AdFormat::Rewarded, placementName, result);
    if (onEnd) onEnd(RewardedEnd::NotShown);
  };
  if (!InternetAvailability::InternetAvailable()) {
    refuse("Sorry, No Internet Connection!", true, "no_internet");
    return;
  }
  AdNetworkController *network =
      FirstNetwork([](auto &n) { return n.rewarded->HasRewarded(true); });
  if (!network) {
    refuse("Video Ad not Available!", false, "not_available");
    return;
  }
  std::function<void()> reward = std::move(onRewarded);
  // The wrapper takes the old function by move and becomes the new one. It runs only when the
  // reward is earned, gives the reward first and then restarts the interstitial pacing; the inner
  // check allows for a caller that passed no reward.
  if (RemoteConfigManager::Configuration().DelayInterstitialOnRewardedAd)
    reward = [reward = std::move(reward)] {
      if (reward) reward();
      ExtendInterstitialTime();
    };
  ExtendAppOpenTime();
  RecordAd(AdFormat::Rewarded, placementName, "shown:" + network->name);
  network->rewarded->ShowRewarded(
      placementName, std::move(reward),
      [placement = std::string(placementName), onEnd = std::move(onEnd)](RewardedEnd end) {
        RecordAd(AdFormat::Rewarded, placement, RewardedEndName(end));
        if (onEnd) onEnd(end);
      });
}

namespace {
// What the manager does alike for the banner and the medium rectangle.
struct BannerKind {
  using Unit = BannerAdUnit;
  // A pointer to member: `network.*Kind::unit` picks the banner slot here and the mrec slot in
  // MRecKind, which lets one template serve both.
  static constexpr auto unit = &AdNetworkController::banner;
  static constexpr AdFormat format = AdFormat::Banner;
  static constexpr const char *wanted = "BannerStatus = True";
  static constexpr const char *hidden = "HideBanner, Status = false";
  static constexpr const char *destroyed = "DestroyBanner, Status = false";
  // Returned by reference so that the templates can write the manager's public flag.
  static bool &Status() { return AdsManager::BannerStatus; }
  static bool Has(Unit &u) { return u.HasBanner(); }
  static void Show(Unit &u) { u.ShowBanner(); }
  static void Hide(Unit &u) { u.HideBanner(); }
  static void Destroy(Unit &u) { u.DestroyBanner(); }
};

struct MRecKind {
  using Unit = MRecAdUnit;
  static constexpr auto unit = &AdNetworkController::mrec;
  static constexpr AdFormat format = AdFormat::MRec;
  static constexpr const char *wanted = "MRecStatus = True";
  static constexpr const char *hidden = "MRecStatus, Status = false";
  static constexpr const char *destroyed = "DestroyMRec, Status = false";
  static bool &Status() { return AdsManager::MRecStatus; }
  static bool Has(Unit &u) { return u.HasMRec(); }
  static void Show(Unit &u) { u.ShowMRec(); }
  static void Hide(Unit &u) { u.HideMRec(); }
  static void Destroy(Unit &u) { u.DestroyMRec(); }
};

// Wanted: shown by the first initialized network that has one loaded (asking a unit starts its
// load when it has none), the others' hidden.
template <class Kind> void ShowView() {
  // Recorded before the search, so the wish holds even when the networks are not built yet.
  Kind::Status() = true;
  Message::Log(Tag::SDK, Kind::wanted);
  AdNetworkController *serving =
      FirstNetwork([](AdNetworkController &network) { return Kind::Has(*(network.*Kind::unit)); });
  if (!serving) {
    RecordAd(Kind::format, "", "wanted");
    return;
  }
  // The others are hidden before the serving view is shown, so two networks' views are not up
  // together.
  for (AdNetworkController &network : networks)
    if (&network != serving) Kind::Hide(*(network.*Kind::unit));
  RecordAd(Kind::format, "", "shown:" + serving->name);
  Kind::Show(*(serving->*Kind::unit));
}

// Not wanted any more: every initialized network hides (or destroys) its view.
template <class Kind> void EndView(bool destroy) {
  Kind::Status() = false;
  Message::LogWarning(Tag::SDK, destroy ? Kind::destroyed : Kind::hidden);
  RecordAd(Kind::format, "", destroy ? "destroyed" : "hidden");
  for (AdNetworkController &network : networks) {
    // A network whose SDK has not answered has had no ids given to its units, so there is no view
    // to end.
    if (!network.IsInitialized) continue;
    if (destroy)
      Kind::Destroy(*(network.*Kind::unit));
    else
      Kind::Hide(*(network.*Kind::unit));
  }
}
} // namespace

void AdsManager::ShowBanner() { ShowView<BannerKind>(); }
void AdsManager::HideBanner() { EndView<BannerKind>(false); }
void AdsManager::DestroyBanner() { EndView<BannerKind>(true); }
void AdsManager::ShowMRec() { ShowView<MRecKind>(); }
void AdsManager::HideMRec() { EndView<MRecKind>(false); }
void AdsManager::DestroyMRec() { EndView<MRecKind>(true); }

void AdsManager::SetBannersPosition(const BannerSettings &bannerInfo) {
  // Each unit only stores its own copy. Before the networks exist this reaches none, and
  // InitializeNetworks later applies the position from the settings.
  for (AdNetworkController &network : networks) {
    network.banner->SetBannerPosition(bannerInfo);
    network.mrec->SetMRecPosition(bannerInfo);
  }
}

void AdsManager::HideAllBanners() {
  // Saved first, because HideBanner and HideMRec set the status flags to false. Resume before
  // hiding again, or the second call saves those false values.
  BannerWasActive = BannerStatus;
  MRecWasActive = MRecStatus;
  if (BannerWasActive) HideBanner();
  if (MRecWasActive) HideMRec();
}

void AdsManager::ResumeAllBanners() {
  if (BannerWasActive) ShowBanner();
  if (MRecWasActive) ShowMRec();
}

void AdsManager::ShowAppOpenOnLoad(bool value) {
  // Only arming can be refused, and a refusal leaves the switch as it was; disarming always goes
  // through.
  if (value && (appOpenOnLoadEnded || !MonetizationPreferences::HasUserConsent_UMP.Get() ||
                MonetizationPreferences::SessionCount.Get() == 1))
    return;
  Message::Log(Tag::SDK, std::string("ShowAppOpenOnLoad : ") + (value ? "True" : "False"));
  appOpenOnLoad = value;
  for (AdNetworkController &network : networks) network.appOpen->ShowAppopenOnLoad(value);
}

void AdsManager::EndAppOpenOnLoad() {
  ShowAppOpenOnLoad(false);
  appOpenOnLoadEnded = true;
}

void AdsManager::ExtendAppOpenTime() { AppOpenTimer = engine::Time::time() + NextAppOpenDelay; }

void AdsManager::ShowAppOpen() {
  if (!MonetizationPreferences::HasUserConsent_UMP.Get()) {
    Message::LogWarning(Tag::SDK, "Cannot show appopen ad because user consent is not received!");
    return;
  }
  // With the starting timer of 10, a call at game time 4 logs 6.00 left and shows nothing.
  const double now = engine::Time::time();
  const bool ready = now > AppOpenTimer;
  char left[32];
  std::snprintf(left, sizeof left, "%.2f",
                std::clamp(AppOpenTimer - now, 0.0, static_cast<double>(NextAppOpenDelay)));
  Message::Log(Tag::SDK,
               std::string("AppOpen Left: ") + left + "s, isReady: " + (ready ? "True" : "False"));
  if (!ready) return;
  // Passing true lets an empty unit start loading, so an advert may be there on a later return.
  AdNetworkController *network = FirstNetwork([](auto &n) { return n.appOpen->HasAppOpen(true); });
  if (!network) return;
  network->appOpen->ShowAppOpen("on_app_pause");
  ExtendAppOpenTime();
}

bool AdsManager::showAppOpenOnLoad() { return appOpenOnLoad; }

void AdsManager::Reset() {
  // First, so that the networks are gone and the run number has moved on before the flags and the
  // SDK simulations are reset.
  Dispose();
  appOpenOnLoad = appOpenOnLoadEnded = false;
  AvoidAppOpen::flag = true;
  TestAds = flag = false;
  BannerStatus = MRecStatus = BannerWasActive = MRecWasActive = false;
  InterstitialTimer = 0;
  AppOpenTimer = 10;
  OnExtendInterstitialTime = nullptr;
  Sim::AdNetworkSim::AppLovin().Reset();
  Sim::AdNetworkSim::Admob().Reset();
}

} // namespace Monetization::Runtime
