// The interstitial, rewarded and app-open units of the two networks, over their SDKs (the simulated
// ones here). Every SDK event, revenue included, is handed to the dispatcher and handled on the
// main thread: the retry timers and the analytics manager are main-thread only.
//
// AppLovin MAX: a not-ready unit asked with doRequest loads; a failed interstitial load retries
// after 2, 4, 8, 16, 32, then every 64 s; a failed rewarded load retries once after 2 s, armed
// again whenever an advert was found ready. AdMob: doRequest is ignored and a failed load waits
// for the next close or a new start.
#pragma once

#include "monetization/ads/ad_units.h"
#include "monetization/sim/ad_network_sim.h"

#include <memory>

namespace Monetization::Runtime {

// What both networks' units share: the SDK, the dispatched listener and the revenue report.
class NetworkUnitLink {
public:
  NetworkUnitLink(Sim::AdNetworkSim &sdk, bool isMax) : sdk_(sdk), isMax_(isMax) {}

protected:
  // Main thread. Routes the SDK's events for `id` to `handlers`, through the dispatcher.
  template <class Unit> void Listen(const std::string &id, std::weak_ptr<Unit> unit);
  void Load(const std::string &id, AdFormat format);
  void ReportRevenue(const Sim::AdImpression &impression, AdFormat format,
                     const std::string &placement, const std::string &configuredId) const;
  Sim::AdNetworkSim &sdk_;
  bool isMax_;
};

class NetworkInterstitialAdUnit final
    : public IntersitialAdUnit,
      public NetworkUnitLink,
      public std::enable_shared_from_this<NetworkInterstitialAdUnit> {
public:
  using NetworkUnitLink::NetworkUnitLink;
  void Initialize(std::string id) override;
  void LoadInterstitial() override;
  void ShowInterstitial(std::string_view placement,
                        std::function<void(bool shown)> onClosed) override;
  bool HasInterstitial(bool doRequest) override;

  int retryAttempt = 0; // MAX: failed loads in a row

  // Main thread, from the SDK's dispatched events.
  void OnLoaded();
  void OnLoadFailed(const std::string &error);
  void OnDisplayFailed(const std::string &error);
  void OnRewarded() {}
  void OnHidden();
  void OnRevenue(const Sim::AdImpression &impression);
};

class NetworkRewardedAdUnit final : public RewardedAdUnit,
                                    public NetworkUnitLink,
                                    public std::enable_shared_from_this<NetworkRewardedAdUnit> {
public:
  using NetworkUnitLink::NetworkUnitLink;
  void Initialize(std::string id) override;
  void LoadRewarded() override;
  void ShowRewarded(std::string_view placement, std::function<void()> onRewarded,
                    std::function<void(RewardedEnd)> onEnd) override;
  bool HasRewarded(bool doRequest) override;

  bool requestAdOnFail = true; // MAX: one retry of a failed load is armed

  void OnLoaded() {}
  void OnLoadFailed(const std::string &error);
  void OnDisplayFailed(const std::string &error);
  void OnRewarded();
  void OnHidden();
  void OnRevenue(const Sim::AdImpression &impression);

private:
  void End(RewardedEnd end);
};

class NetworkAppOpenAdUnit final : public AppOpenAdUnit,
                                   public NetworkUnitLink,
                                   public std::enable_shared_from_this<NetworkAppOpenAdUnit> {
public:
  using NetworkUnitLink::NetworkUnitLink;
  void Initialize(std::string id) override;
  void LoadAppOpen() override;
  void ShowAppOpen(std::string_view placement) override;
  bool HasAppOpen(bool doRequest) override;

  void OnLoaded();
  void OnLoadFailed(const std::string &error);
  void OnDisplayed();
  void OnDisplayFailed(const std::string &error);
  void OnRewarded() {}
  void OnHidden();
  void OnRevenue(const Sim::AdImpression &impression);
};

} // namespace Monetization::Runtime
