#include "monetization/sim/ad_network_sim.h"

#include "engine/io/trace.h"
#include "engine/platform/app_lifecycle.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/sim/test_advert_overlay.h"

#include <cmath>

namespace Monetization::Runtime::Sim {

AdNetworkSim &AdNetworkSim::AppLovin() {
  static AdNetworkSim network("AppLovin", &SimSettings::AppLovin);
  return network;
}

AdNetworkSim &AdNetworkSim::Admob() {
  static AdNetworkSim network("Admob", &SimSettings::Admob);
  return network;
}

template <class F, class... A>
void AdNetworkSim::Post(const std::string &adUnitId, F field, A... args) {
  const auto it = units_.find(adUnitId);
  if (it == units_.end() || !(it->second.listener.*field)) return;
  thread_.Post([call = it->second.listener.*field, args...] { call(args...); });
}

void AdNetworkSim::Initialize(std::function<void(bool)> done) {
  thread_.Post([done = std::move(done)] { done(true); });
}

void AdNetworkSim::SetListener(const std::string &adUnitId, AdUnitListener listener) {
  units_[adUnitId].listener = std::move(listener);
}

void AdNetworkSim::Load(const std::string &adUnitId, AdFormat format, bool personalised) {
  Unit &unit = units_[adUnitId];
  if (unit.loading || unit.ready) return;
  unit.loading = true;
  unit.format = format;
  engine::Trace::Record("ad_request", {{"network", name_},
                                       {"unit", adUnitId},
                                       {"format", AdFormatName(format)},
                                       {"personalised", personalised}});
  // The network is asked now; its answer comes after the latency.
  const bool online = engine::AppLifecycle::networkReachable();
  DelayedActionManager::Add([this, adUnitId, online] { Answer(adUnitId, online); },
                            static_cast<float>(Behaviour().LoadSeconds));
}

void AdNetworkSim::Answer(const std::string &adUnitId, bool online) {
  const auto it = units_.find(adUnitId);
  if (it == units_.end() || !it->second.loading) return; // forgotten by a reset
  it->second.loading = false;
  if (!online) {
    Post(adUnitId, &AdUnitListener::loadFailed, std::string("No internet connection"));
    return;
  }
  const double rate = Behaviour().FillRate;
  const long long n = loadsAnswered_++;
  const bool filled = std::floor((n + 1) * rate) > std::floor(n * rate);
  it->second.ready = filled;
  if (filled)
    Post(adUnitId, &AdUnitListener::loaded);
  else
    Post(adUnitId, &AdUnitListener::loadFailed, std::string("No fill"));
}

bool AdNetworkSim::IsReady(const std::string &adUnitId) const {
  const auto it = units_.find(adUnitId);
  return it != units_.end() && it->second.ready;
}

void AdNetworkSim::Show(const std::string &adUnitId, std::string_view placement) {
  const auto it = units_.find(adUnitId);
  if (it == units_.end() || !it->second.ready) {
    Post(adUnitId, &AdUnitListener::displayFailed, std::string("No advert loaded"));
    return;
  }
  it->second.ready = false;
  if (Behaviour().ShowFails) {
    Post(adUnitId, &AdUnitListener::displayFailed, std::string("Failed to show"));
    return;
  }
  const AdFormat format = it->second.format;
  TestAdvertOverlay::Show(name_, format, placement, [this, adUnitId, format](bool watched) {
    if (format == AdFormat::Rewarded && watched && !Behaviour().RewardSkipped)
      Post(adUnitId, &AdUnitListener::rewarded);
    Post(adUnitId, &AdUnitListener::hidden);
  });
  Post(adUnitId, &AdUnitListener::displayed);
  Post(adUnitId, &AdUnitListener::revenuePaid,
       AdImpression{.networkName = name_, .adUnitId = adUnitId, .revenue = Behaviour().Revenue});
}

void AdNetworkSim::Reset() {
  units_.clear();
  loadsAnswered_ = 0;
}

} // namespace Monetization::Runtime::Sim
