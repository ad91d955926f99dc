/*
 * Plays the part of an ad network: loads are answered after a set delay, filled at a set rate, and
 * shown as test overlays. Full-screen adverts are units keyed by their id, while banner-like
 * adverts are views keyed by a handle. Delays run through DelayedActionManager, and results reach
 * the listeners as calls posted to thread_, not made directly. Pending work carries the id or
 * handle and looks it up again, since the entry may be gone by then.
 */
#include "monetization/sim/ad_network_sim.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/trace.h"
#include "engine/platform/app_lifecycle.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/sim/test_advert_overlay.h"

#include <cmath>

namespace Monetization::Runtime::Sim {

// Made at the first call and kept for the whole process, so a new run must empty it with Reset.
AdNetworkSim &AdNetworkSim::AppLovin() {
  static AdNetworkSim network("AppLovin", &SimSettings::AppLovin);
  return network;
}

AdNetworkSim &AdNetworkSim::Admob() {
  static AdNetworkSim network("Admob", &SimSettings::Admob);
  return network;
}

// The field is a pointer to one callback of AdUnitListener. The callback and its arguments are
// copied now, so a posted call still runs after the listener is replaced or the unit is erased. An
// unknown unit or an empty callback posts nothing.
template <class F, class... A>
void AdNetworkSim::Post(const std::string &adUnitId, F field, A... args) {
  const auto it = units_.find(adUnitId);
  if (it == units_.end() || !(it->second.listener.*field)) return;
  thread_.Post([call = it->second.listener.*field, args...] { call(args...); });
}

void AdNetworkSim::Initialize(std::function<void(bool, std::string)> done) {
  // The country is read here on the calling thread, so the posted call does not touch the
  // settings.
  thread_.Post([done = std::move(done), country = SimSettings::Current().CountryCode] {
    done(true, country);
  });
}

void AdNetworkSim::SetListener(const std::string &adUnitId, AdUnitListener listener) {
  // Creates the unit when it is new; on a known one only the listener changes, and a load in
  // progress or a ready advert stays.
  units_[adUnitId].listener = std::move(listener);
}

void AdNetworkSim::Load(const std::string &adUnitId, AdFormat format, bool personalised) {
  Unit &unit = units_[adUnitId];
  // One advert at a time for each unit: a repeated request is dropped with no trace record and no
  // callback.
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
  // Offline answers have returned already, so they do not use up a place in the fill sequence.
  const bool filled = NextLoadFills();
  it->second.ready = filled;
  if (filled)
    Post(adUnitId, &AdUnitListener::loaded);
  else
    Post(adUnitId, &AdUnitListener::loadFailed, std::string("No fill"));
}

// Spreads fills evenly without chance: a load fills when the running total n * rate passes a whole
// number. At rate 0.5 the totals are 0.5, 1, 1.5, 2, so the second and fourth loads fill; rate 1
// fills each load and rate 0 none. Units and views share the one count.
bool AdNetworkSim::NextLoadFills() {
  const double rate = Behaviour().FillRate;
  const long long n = loadsAnswered_++;
  return std::floor((n + 1) * rate) > std::floor(n * rate);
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
  // The advert is used up even when the show then fails, so another Load is needed either way.
  it->second.ready = false;
  if (Behaviour().ShowFails) {
    Post(adUnitId, &AdUnitListener::displayFailed, std::string("Failed to show"));
    return;
  }
  const AdFormat format = it->second.format;
  TestAdvertOverlay::Show(name_, format, placement, [this, adUnitId, format](bool watched) {
    // The reward is posted ahead of hidden, so a listener that settles the outcome on closing can
    // already know of it. It needs a rewarded format, a full watch and RewardSkipped off.
    if (format == AdFormat::Rewarded && watched && !Behaviour().RewardSkipped)
      Post(adUnitId, &AdUnitListener::rewarded);
    Post(adUnitId, &AdUnitListener::hidden);
  });
  Post(adUnitId, &AdUnitListener::displayed);
  Post(adUnitId, &AdUnitListener::revenuePaid,
       AdImpression{.networkName = name_, .adUnitId = adUnitId, .revenue = Behaviour().Revenue});
}

void AdNetworkSim::SetPrivacy(bool doNotSell, bool hasUserConsent) {
  engine::Trace::Record(
      "sdk_privacy",
      {{"network", name_}, {"doNotSell", doNotSell}, {"hasUserConsent", hasUserConsent}});
}

int AdNetworkSim::CreateView(ViewSettings settings, ViewListener listener) {
  // Handles keep counting through a Reset, so a delayed answer for an old view cannot land on a
  // new one.
  const int handle = nextView_++;
  View &view = views_[handle];
  view.settings = std::move(settings);
  view.listener = std::move(listener);
  return handle;
}

void AdNetworkSim::LoadView(int handle, bool personalised) {
  const auto it = views_.find(handle);
  // Unlike a unit, a view that is already loaded may load again, which is how its advert is
  // replaced.
  if (it == views_.end() || it->second.loading) return;
  View &view = it->second;
  view.loading = true;
  engine::Trace::Record("ad_request", {{"network", name_},
                                       {"unit", view.settings.adUnitId},
                                       {"format", AdFormatName(view.settings.format)},
                                       {"personalised", personalised}});
  const bool online = engine::AppLifecycle::networkReachable();
  DelayedActionManager::Add([this, handle, online] { AnswerView(handle, online); },
                            static_cast<float>(Behaviour().LoadSeconds));
}

void AdNetworkSim::AnswerView(int handle, bool online) {
  const auto it = views_.find(handle);
  if (it == views_.end() || !it->second.loading) return; // destroyed meanwhile
  View &view = it->second;
  view.loading = false;
  // The order matters: while offline NextLoadFills is not called and the fill count stays put.
  const bool filled = online && NextLoadFills();
  const auto post = [this](auto call, auto... args) {
    if (call) thread_.Post([call, args...] { call(args...); });
  };
  if (!filled) {
    // A failed load leaves nothing on screen; the last advert is gone.
    view.loaded = false;
    Refresh(view);
    post(view.listener.loadFailed, std::string(online ? "No fill" : "No internet connection"));
    return;
  }
  view.loaded = true;
  // A new advert may earn again: Refresh reports revenue once for each filled load.
  view.paid = false;
  view.wanted = view.wanted || view.settings.showsWhenLoaded;
  post(view.listener.loaded);
  Refresh(view);
}

// Brings the overlay in line with the two flags: loaded says there is an advert, wanted says the
// game would show it. The overlay is created the first time both hold, then only switched on and
// off, so the same object serves later loads.
void AdNetworkSim::Refresh(View &view) {
  const bool onScreen = view.loaded && view.wanted;
  if (onScreen && !view.overlay) {
    view.overlay =
        CreateTestBannerOverlay(name_, view.settings.format, view.settings.position,
                                view.settings.size, [call = view.listener.clicked, this] {
                                  if (call) thread_.Post(call);
                                });
  }
  if (engine::GameObject *overlay = view.overlay.get()) overlay->SetActive(onScreen);
  // Revenue waits until the advert is on screen: a view loaded while hidden reports it at its
  // first ShowView.
  if (onScreen && !view.paid && view.listener.revenuePaid) {
    view.paid = true;
    thread_.Post([call = view.listener.revenuePaid,
                  impression = AdImpression{.networkName = name_,
                                            .adUnitId = view.settings.adUnitId,
                                            .revenue = Behaviour().Revenue}] { call(impression); });
  }
}

void AdNetworkSim::ShowView(int handle) {
  if (const auto it = views_.find(handle); it != views_.end()) {
    // Remembered even before anything has loaded; the advert then appears as soon as a load fills.
    it->second.wanted = true;
    Refresh(it->second);
  }
}

void AdNetworkSim::HideView(int handle) {
  if (const auto it = views_.find(handle); it != views_.end()) {
    it->second.wanted = false;
    Refresh(it->second);
  }
}

void AdNetworkSim::DestroyView(int handle) {
  const auto it = views_.find(handle);
  if (it == views_.end()) return;
  // Destroyed before the erase, which drops the view's reference to the overlay. A load still
  // pending then finds no view and ends quietly.
  if (engine::GameObject *overlay = it->second.overlay.get()) engine::Destroy(overlay);
  views_.erase(it);
}

bool AdNetworkSim::ViewOnScreen(int handle) const {
  const auto it = views_.find(handle);
  if (it == views_.end()) return false;
  // The overlay may be absent, as before the first showing, and that counts as not on screen.
  const engine::GameObject *overlay = it->second.overlay.get();
  return overlay && overlay->activeSelf();
}

void AdNetworkSim::Reset() {
  for (auto &[handle, view] : views_)
    if (engine::GameObject *overlay = view.overlay.get()) engine::Destroy(overlay);
  views_.clear();
  units_.clear();
  // Starting from zero makes the fill pattern repeat from its beginning in the next run.
  loadsAnswered_ = 0;
}

} // namespace Monetization::Runtime::Sim
