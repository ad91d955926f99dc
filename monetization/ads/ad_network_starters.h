// The two SDK starters the ads manager relies on: start the network's SDK and say when it is
// ready. `onInitialized` runs on the main thread, unless the starter is gone by then. Made
// with make_shared.
//
// AppLovin MAX refuses to start on a device with 2 GB of memory or less while the remote
// DisableMaxOn2GBDevices is on (it then never completes and serves nothing); once started it
// reports whether it found the player's country ("Monetization" / "Applovin").
#pragma once

#include "monetization/sim/ad_network_sim.h"

#include <functional>
#include <memory>
#include <string>

namespace Monetization::Runtime {

class IAdNetworkService {
public:
  virtual ~IAdNetworkService() = default;
  virtual void Initialize(const std::string &appID, std::function<void()> onInitialized) = 0;
};

class AdNetworkAppLovin final : public IAdNetworkService,
                                public std::enable_shared_from_this<AdNetworkAppLovin> {
public:
  static constexpr int kLowMemoryMB = 2048;
  void Initialize(const std::string &appID, std::function<void()> onInitialized) override;

  std::function<void()> callback;
  bool CountryFound = false;
};

class AdNetworkAdmob final : public IAdNetworkService,
                             public std::enable_shared_from_this<AdNetworkAdmob> {
public:
  void Initialize(const std::string &appID, std::function<void()> onInitialized) override;

  std::function<void()> callback;
};

} // namespace Monetization::Runtime
