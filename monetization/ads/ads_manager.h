// The static core of advertising: two networks, AppLovin MAX first and AdMob as the fallback,
// each with an interstitial and a rewarded unit; the interstitial pacing timer (unscaled
// seconds); the app-open switch; and the trace of every request ("ad" records with format,
// placement and result). Main thread only; the SDKs' events arrive through the dispatcher.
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
};

class AdsManager {
public:
  static inline bool IsInitialized = false;
  static inline bool TestAds = false;
  static inline bool flag = false;            // the first interstitial was reported
  static inline double InterstitialTimer = 0; // unscaled seconds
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

  // Whether an app-open advert may show just because it finished loading. On until the game
  // turns it off.
  static void ShowAppOpenOnLoad(bool value);
  static bool showAppOpenOnLoad();
  // Back to the start-of-process state (tests run many apps in one process).
  static void Reset();

private:
  static void InitializeNetworks();
};

// The "ad" trace record of one request's outcome.
void RecordAd(AdFormat format, std::string_view placement, std::string_view result);

} // namespace Monetization::Runtime
