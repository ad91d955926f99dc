// The one door from the game into the publisher's runtime: adverts, analytics events, remote
// values and the runtime's start.
//
// Until the runtime itself is built this facade stands alone: every advert request is recorded
// in the trace ("ad" records with format, placement and result) and answered "no interstitial
// ready" / "no rewarded video"; path events go to the trace and the analytics log; remote values
// are the registered defaults.
#pragma once

#include "engine/event/event.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Monetization::Runtime {

enum class AdFormat {
  Interstitial = 0,
  Rewarded = 1,
  AppOpen = 2,
  Banner = 3,
  MRec = 4,
  CollapsibleBanner = 5
};
std::string_view AdFormatName(AdFormat format);

class MonetizationServices {
public:
  class Ads {
  public:
    enum class BannerStatus { Show = 0, Hide = 1, Destroy = 2 };
    static inline engine::Event<BannerStatus> OnBannerVisible;

    // Shown only when the pacing allows and an advert is loaded; the caller is never told.
    // `onRewarded` is accepted and never called.
    static void ShowInterstitial(std::string_view placementName,
                                 const std::function<void()> &onRewarded = {});
    static void ShowInterstitialAd(std::string_view placementName);
    static bool HasInterstitial();
    static void ExtendInterstitialTime();
    static bool HasRewarded();
    // `onRewarded` runs only when the reward is earned.
    static void ShowRewarded(const std::function<void()> &onRewarded,
                             std::string_view placementName);
    static void ShowBanner();
    static void HideBanner();
    static void ShowMrec();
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
    // T is bool, int, float, double or std::string (instantiated in the facade's source, which
    // keeps the JSON library out of the game's headers).
    template <class T> static void AddOrUpdateValue(std::string_view key, T value);
    // The fetched value, else the registered default, else T's default (logged).
    template <class T> static T GetRemoteValue(std::string_view key);
    // Forgets every registered value (a new run in the same process).
    static void Reset();
  };

  class SDK {
  public:
    static void Initialize();
  };
};

// The game's typed handle on one remote key.
template <class T> struct RemoteValue {
  std::string_view Key;
  T Value() const { return MonetizationServices::Remote::GetRemoteValue<T>(Key); }
  void SetDefault(T value) const { MonetizationServices::Remote::AddOrUpdateValue(Key, value); }
};

} // namespace Monetization::Runtime
