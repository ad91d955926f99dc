// The static core of advertising: two networks, AppLovin MAX first and AdMob as the fallback,
// each with an interstitial, a rewarded and an app-open unit; the interstitial pacing timer
// (unscaled seconds); the app-open timer (game seconds) and its on-load switch; and the trace of
// every request ("ad" records with format, placement and result). Main thread only; the SDKs'
// events arrive through the dispatcher.
#pragma once

#include "monetization/ads/ad_units.h"
#include "monetization/facade/configurations.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Monetization::Runtime {

struct AdNetworkController {
  std::string name; // "AppLovin", "Admob"
  bool IsInitialized = false;
  AdNetworkInfo adUnitInfo;
  std::shared_ptr<IntersitialAdUnit> interstitial;
  std::shared_ptr<RewardedAdUnit> rewarded;
  std::shared_ptr<AppOpenAdUnit> appOpen;
};

class AdsManager {
public:
  static inline bool IsInitialized = false;
  static inline bool TestAds = false;
  static inline bool flag = false;            // the first interstitial was reported
  static inline double InterstitialTimer = 0; // unscaled seconds
  static inline double AppOpenTimer = 10;     // game seconds
  static inline float NextAppOpenDelay = 10;
  static inline std::function<void()> OnExtendInterstitialTime; // the game's own timers

  // Once per run: the networks start 2 s later ("Initializing Ads").
  static void Initialize();
  static void Dispose(); // the runtime object is gone: a later Initialize builds fresh networks
  static const std::vector<AdNetworkController> &Networks();

  static bool HasInterstitialFixed(); // some network holds one, the timer aside
  static bool ReadyForNextInterstitial();
  static bool HasInterstitial();
  // Whether a unit was asked to show: false when the timer has not run out or nothing is
  // ready, and `onAdClosed` is then not called. Once shown, `onAdClosed` runs when it closes
  // or fails to show, and the pacing restarts after a close.
  static bool ShowInterstitial(std::string_view placementName, std::function<void()> onAdClosed);
  // The timer runs out NextInterstitialDelay (remote) seconds from now; the game's too.
  static void ExtendInterstitialTime();

  static bool HasRewardedAd();
  // `onRewarded` only when earned; `onEnd` always (NotShown offline or with nothing ready).
  static void ShowRewarded(std::string_view placementName, std::function<void()> onRewarded,
                           std::function<void(RewardedEnd)> onEnd = {});

  // Arms (refused without consent and on the first launch) or disarms every network's app-open
  // unit: armed, one shows its advert as soon as it loads. The ad-units settings arm it as the
  // networks are built; the splash disarms it.
  static void ShowAppOpenOnLoad(bool value);
  static bool showAppOpenOnLoad();
  // No app-open advert for NextAppOpenDelay seconds of game time: called before every
  // full-screen advert, legal page and advert click.
  static void ExtendAppOpenTime();
  // On the app's return: an app-open advert ("on_app_pause") if one is due and consent given.
  static void ShowAppOpen();
  // Back to the start-of-process state (tests run many apps in one process).
  static void Reset();

private:
  static void InitializeNetworks();
};

// The "ad" trace record of one request's outcome.
void RecordAd(AdFormat format, std::string_view placement, std::string_view result);

} // namespace Monetization::Runtime
