// Stand-in for an advert network's SDK (AppLovin MAX, AdMob): start-up, and per ad unit load,
// ready state and show of interstitial, rewarded and app-open adverts. Loads answer after the
// network's latency, filled at its fill rate, failing while the device is offline; a show puts
// the test advert up, or fails as the run's settings say. Every event reaches the unit's
// listener on the SDK's own thread, which must hand state changes to the dispatcher.
#pragma once

#include "monetization/facade/ad_format.h"
#include "monetization/sim/sdk_thread.h"
#include "monetization/sim/sim_settings.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Monetization::Runtime::Sim {

// One paid impression as the SDK reports it.
struct AdImpression {
  std::string networkName; // the network that filled it
  std::string adUnitId;
  double revenue = 0; // USD
};

// Called on the SDK thread; any may be empty.
struct AdUnitListener {
  std::function<void()> loaded;
  std::function<void(std::string error)> loadFailed;
  std::function<void()> displayed;
  std::function<void(std::string error)> displayFailed;
  std::function<void()> rewarded; // before hidden, for a rewarded video watched to its end
  std::function<void()> hidden;
  std::function<void(AdImpression)> revenuePaid;
};

class AdNetworkSim {
public:
  static AdNetworkSim &AppLovin();
  static AdNetworkSim &Admob();

  // Main thread, all of them. `done(success)` runs on the SDK thread.
  void Initialize(std::function<void(bool success)> done);
  void SetListener(const std::string &adUnitId, AdUnitListener listener);
  // Ignored while that unit is loading or holds an advert.
  void Load(const std::string &adUnitId, AdFormat format, bool personalised);
  bool IsReady(const std::string &adUnitId) const;
  void Show(const std::string &adUnitId, std::string_view placement);
  // Forgets every unit and the fill count (a new run in the same process).
  void Reset();

  std::string_view name() const { return name_; }

private:
  struct Unit {
    AdUnitListener listener;
    AdFormat format = AdFormat::Interstitial;
    bool loading = false;
    bool ready = false;
  };
  explicit AdNetworkSim(std::string name, AdNetworkBehaviour SimSettings::*behaviour)
      : name_(std::move(name)), behaviour_(behaviour) {}
  const AdNetworkBehaviour &Behaviour() const { return SimSettings::Current().*behaviour_; }
  void Answer(const std::string &adUnitId, bool online);
  // Posts one listener call to the SDK thread, if the unit has that listener.
  template <class F, class... A> void Post(const std::string &adUnitId, F field, A... args);

  std::string name_;
  AdNetworkBehaviour SimSettings::*behaviour_;
  std::map<std::string, Unit, std::less<>> units_;
  long long loadsAnswered_ = 0; // spreads the fill rate evenly over the loads
  SdkThread thread_;
};

} // namespace Monetization::Runtime::Sim
