// The ad unit contract the ads manager relies on: one unit per network and format, answering
// whether it holds an advert, loading, and showing it. Every callback runs on the main thread.
#pragma once

#include "monetization/facade/ad_format.h"
#include "monetization/facade/configurations.h"

#include <functional>
#include <string>
#include <string_view>

namespace Monetization::Runtime {

class AdUnit {
public:
  virtual ~AdUnit() = default;
  // Stores the id; a unit with an empty id stays idle and is never ready.
  virtual void Initialize(std::string id) { adUnitId = std::move(id); }
  virtual AdFormat AdType() const = 0;
  bool IsAdUnitEmpty() const { return adUnitId.empty(); }

  std::string adUnitId;
};

class IntersitialAdUnit : public AdUnit {
public:
  AdFormat AdType() const override { return AdFormat::Interstitial; }
  virtual void LoadInterstitial() = 0;
  // `onClosed(true)` once the advert has closed (the next load asked for first);
  // `onClosed(false)` when it could not be shown, so the caller's cover still goes.
  virtual void ShowInterstitial(std::string_view placement,
                                std::function<void(bool shown)> onClosed) = 0;
  // With `doRequest` a unit that is not ready may start a load.
  virtual bool HasInterstitial(bool doRequest) = 0;

  std::string placementName;
  std::function<void(bool)> onAdClosed;
};

// How a rewarded request ended, so every caller can clear its flags.
enum class RewardedEnd { Rewarded, Closed, NotShown };
std::string_view RewardedEndName(RewardedEnd end);

class RewardedAdUnit : public AdUnit {
public:
  AdFormat AdType() const override { return AdFormat::Rewarded; }
  virtual void LoadRewarded() = 0;
  // `onRewarded` only when the reward was earned; `onEnd` always, once, last.
  virtual void ShowRewarded(std::string_view placement, std::function<void()> onRewarded,
                            std::function<void(RewardedEnd)> onEnd) = 0;
  virtual bool HasRewarded(bool doRequest) = 0;

  std::string placementName;
  std::function<void()> onRewardComplete;
  std::function<void(RewardedEnd)> onEnd;
  bool rewardEarned = false; // during a show
};

class AppOpenAdUnit : public AdUnit {
public:
  AdFormat AdType() const override { return AdFormat::AppOpen; }
  virtual void LoadAppOpen() = 0;
  virtual void ShowAppOpen(std::string_view placement) = 0;
  // False while an app-open advert is on screen.
  virtual bool HasAppOpen(bool doRequest) = 0;
  // Armed, the unit shows its advert as soon as one loads ("on_first_load").
  void ShowAppopenOnLoad(bool value) { showAppOpenOnLoad = value; }

  std::string placementName;
  bool isAppOpenVisible = false;
  bool showAppOpenOnLoad = false;
};

// What a banner and a medium rectangle share: a view that loads, shows and hides, and whose
// wished visibility the manager keeps.
class BannerViewAdUnit : public AdUnit {
public:
  bool isLoading = false;
  bool hasAdvert = false; // hasBanner / hasMrec: loaded and the view exists
  bool isActive = false;  // the view is shown
  BannerSettings bannerInfo;
};

class BannerAdUnit : public BannerViewAdUnit {
public:
  AdFormat AdType() const override { return AdFormat::Banner; }
  virtual void LoadBanner() = 0;
  // Whether a banner is loaded; when not, a load starts.
  virtual bool HasBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  void SetBannerPosition(const BannerSettings &info) { bannerInfo = info; }
};

class MRecAdUnit : public BannerViewAdUnit {
public:
  AdFormat AdType() const override { return AdFormat::MRec; }
  virtual bool HasMRec() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual void LoadMRec() = 0;
  virtual void DestroyMRec() = 0;
  void SetMRecPosition(const BannerSettings &info) { bannerInfo = info; }
};

} // namespace Monetization::Runtime
