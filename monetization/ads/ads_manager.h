// The static core of advertising: two networks, AppLovin MAX first and AdMob as the fallback,
// each with an interstitial, a rewarded, an app-open, a banner and a medium-rectangle unit; the
// interstitial pacing timer (unscaled seconds); the app-open timer (game seconds) and its
// on-load switch; whether the game wants the banner and the medium rectangle on screen; and the
// trace of every request ("ad" records with format, placement and result). Main thread only;
// the SDKs' events arrive through the dispatcher.
#pragma once

#include "monetization/ads/ad_network_starters.h"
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
  std::shared_ptr<IAdNetworkService> adNetwork; // the SDK starter
  std::shared_ptr<IntersitialAdUnit> interstitial;
  std::shared_ptr<RewardedAdUnit> rewarded;
  std::shared_ptr<AppOpenAdUnit> appOpen;
  std::shared_ptr<BannerAdUnit> banner;
  std::shared_ptr<MRecAdUnit> mrec;
};

class AdsManager {
public:
  static inline bool IsInitialized = false;
  static inline bool TestAds = false;
  static inline bool flag = false;            // the first interstitial was reported
  static inline double InterstitialTimer = 0; // unscaled seconds
  static inline double AppOpenTimer = 10;     // game seconds
  static inline float NextAppOpenDelay = 10;
  static inline bool BannerStatus = false; // the game wants the banner on screen
  static inline bool MRecStatus = false;   // and the medium rectangle
  static inline bool BannerWasActive = false, MRecWasActive = false; // kept by HideAllBanners
  static inline std::function<void()> OnExtendInterstitialTime;      // the game's own timers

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

  // The game's wish for the banner: shown by the first network that has one loaded (the others'
  // hidden); with none loaded only the wish is kept and the banner shows when one loads.
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  // The same for the medium rectangle.
  static void ShowMRec();
  static void HideMRec();
  static void DestroyMRec();
  // Where every network's banner and medium rectangle go.
  static void SetBannersPosition(const BannerSettings &bannerInfo);
  // Around an app-open advert: hide both and remember what was wished, then bring that back.
  static void HideAllBanners();
  static void ResumeAllBanners();

  // Arms (refused without consent, on the first launch and once ended) or disarms every
  // network's app-open unit: armed, one shows its advert as soon as it loads. The ad-units
  // settings arm it as the networks are built, which may be after the splash's start disarmed
  // it: a returning player's advert then greets them over the splash.
  static void ShowAppOpenOnLoad(bool value);
  // Disarms it for the rest of the run: later arms (the ad-units settings as the networks start)
  // are refused. For the player's first touch and the splash's hand-over to the game.
  static void EndAppOpenOnLoad();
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
