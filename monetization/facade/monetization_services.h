// The one door from the game into the publisher's runtime: adverts, analytics events, remote
// values and the runtime's start.
//
// Adverts go to the ads manager, gated by the game's own pacing; every request and its outcome
// is an "ad" record in the trace (format, placement, result). Path events go to AppMetrica;
// remote values are the fetched ones, else the registered defaults.
#pragma once

#include "engine/event/event.h"
#include "monetization/ads/ad_units.h"
#include "monetization/facade/ad_format.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Monetization::Runtime {

class MonetizationServices {
public:
  class Ads {
  public:
    enum class BannerStatus { Show = 0, Hide = 1, Destroy = 2 };
    static inline engine::Event<BannerStatus> OnBannerVisible;

    // What the game's side of interstitials provides: its pacing timer and the loading cover.
    // Empty parts: always ready, no cover.
    struct GamePacing {
      std::function<bool()> readyForNextInterstitial;
      std::function<void()> showLoadingScreen;
      std::function<void()> hideLoadingScreen;
    };
    static inline GamePacing gamePacing;

    // Shown only when the game's pacing allows and an advert is loaded: the loading cover goes
    // up and the advert follows 0.5 s later; the cover goes when it closes or anything refuses.
    // The caller is never told. `onRewarded` is accepted and never called.
    static void ShowInterstitial(std::string_view placementName,
                                 const std::function<void()> &onRewarded = {});
    static void ShowInterstitialAd(std::string_view placementName);
    static bool HasInterstitial();
    static void ExtendInterstitialTime();
    static bool HasRewarded();
    // `onRewarded` runs only when the reward is earned; `onEnd` always, once, last (rewarded,
    // closed early, or not shown at all), so a caller can clear its busy flags.
    static void ShowRewarded(const std::function<void()> &onRewarded,
                             std::string_view placementName,
                             std::function<void(RewardedEnd)> onEnd = {});
    static void ShowBanner();
    static void HideBanner();
    static void ShowMrec();
    static void HideMrec();
  };

  class Analytics {
  public:
    // `parameters` nest into JSON: "Levels","Lvl_3","Start" is {"Levels":{"Lvl_3":"Start"}}.
    static void SendEvent(std::string_view eventName, std::span<const std::string> parameters);
    static void SendEvent(std::string_view eventName,
                          std::initializer_list<std::string> parameters) {
      SendEvent(eventName, std::span<const std::string>(parameters.begin(), parameters.size()));
    }
  };

  class Remote {
  public:
    // T is bool, int, std::int64_t, float, double, std::string or BoxedValue (one of those,
    // remote_value.h); instantiated in the facade's source, which keeps the runtime's headers
    // out of the game's.
    template <class T> static void AddOrUpdateValue(std::string_view key, T value);
    // The fetched value, else the registered default, else T's default (each step logged).
    // T is bool, int, std::int64_t, float, double or std::string.
    template <class T> static T GetRemoteValue(std::string_view key);
    // Forgets every registered value (a new run in the same process).
    static void Reset();
  };

  class SDK {
  public:
    // Starts the runtime again (the network came back); see MonetizationInitializeOnLoad.
    static void Initialize();
    // True once the runtime object exists: a later Initialize would run the privacy panel and
    // the consent flow again.
    static bool IsInitialized();
    // The store's in-app review prompt (on the desktop a toast), logged under InAppReview.
    static void ShowInAppReview();
  };
};

// The game's typed handle on one remote key.
template <class T> struct RemoteValue {
  std::string_view Key;
  T Value() const { return MonetizationServices::Remote::GetRemoteValue<T>(Key); }
  void SetDefault(T value) const {
    MonetizationServices::Remote::AddOrUpdateValue(Key, std::move(value));
  }
};

} // namespace Monetization::Runtime
