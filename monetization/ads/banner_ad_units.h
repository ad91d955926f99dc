// The banner and medium-rectangle units of the two networks, over their SDKs' banner views.
// The manager keeps whether the game wants each on screen; a unit shows its view through the
// manager when its advert loads while wanted and hides it otherwise.
//
// AppLovin MAX creates its view and starts loading as the unit starts; a failed load is asked
// again 3 s later ("Retry MAX banner", "Retry MAX MRec") while the game still wants it. AdMob
// creates a fresh view on each load, the first when the manager first asks for it, and does not
// retry. A click on either pushes the app-open timer forward.
#pragma once

#include "monetization/ads/ad_units.h"
#include "monetization/ads/network_ad_units.h"
#include "monetization/sim/ad_network_sim.h"

#include <memory>
#include <string>

namespace Monetization::Runtime {

// One view unit of either kind; `Base` is BannerAdUnit or MRecAdUnit.
template <class Base>
class NetworkViewUnit : public Base,
                        public NetworkUnitLink,
                        public std::enable_shared_from_this<NetworkViewUnit<Base>> {
public:
  enum class AutoRefresh { NotSet = 0, Enabled = 1, Disabled = 2 };

  using NetworkUnitLink::NetworkUnitLink;
  void Initialize(std::string id) override;

  AutoRefresh refreshStatus = AutoRefresh::NotSet; // MAX only

  // Main thread, from the SDK's dispatched events.
  void OnLoaded();
  void OnLoadFailed(const std::string &error);
  void OnClicked();
  void OnRevenue(const Sim::AdImpression &impression);

protected:
  bool HasView();
  void LoadView();
  void ShowView();
  void HideView();
  void DestroyView();

private:
  void Create();
  void SetRefresh(AutoRefresh status);
  Sim::ViewSettings Settings() const;

  int view_ = 0; // the SDK's view; 0 before the first is created
};

class NetworkBannerAdUnit final : public NetworkViewUnit<BannerAdUnit> {
public:
  using NetworkViewUnit::NetworkViewUnit;
  void LoadBanner() override { LoadView(); }
  bool HasBanner() override { return HasView(); }
  void ShowBanner() override { ShowView(); }
  void HideBanner() override { HideView(); }
  void DestroyBanner() override { DestroyView(); }
};

class NetworkMRecAdUnit final : public NetworkViewUnit<MRecAdUnit> {
public:
  using NetworkViewUnit::NetworkViewUnit;
  bool HasMRec() override { return HasView(); }
  void ShowMRec() override { ShowView(); }
  void HideMRec() override { HideView(); }
  void LoadMRec() override { LoadView(); }
  void DestroyMRec() override { DestroyView(); }
};

} // namespace Monetization::Runtime
