// Stand-in for an advert network's SDK (AppLovin MAX, AdMob): start-up, and per ad unit load,
// ready state and show of interstitial, rewarded and app-open adverts, and banner views (banners
// and medium rectangles) that load, show, hide and go. Loads answer after the network's latency,
// filled at its fill rate, failing while the device is offline; a show puts the test advert up,
// or fails as the run's settings say; a loaded view that is shown draws its strip. Every event
// reaches the unit's listener on the SDK's own thread, which must hand state changes to the
// dispatcher.
#pragma once

#include "engine/core/object.h"
#include "monetization/facade/ad_format.h"
#include "monetization/sim/sdk_thread.h"
#include "monetization/sim/sim_settings.h"
#include "monetization/sim/test_banner_overlay.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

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

// A banner view's events, on the SDK thread; any may be empty.
struct ViewListener {
  std::function<void()> loaded;
  std::function<void(std::string error)> loadFailed;
  std::function<void()> clicked;
  std::function<void(AdImpression)> revenuePaid; // once per loaded advert, when first on screen
};

struct ViewSettings {
  std::string adUnitId;
  AdFormat format = AdFormat::Banner; // Banner or MRec
  ScreenPosition position = ScreenPosition::BottomCenter;
  ViewSize size;
  bool showsWhenLoaded = false; // AdMob's views appear by themselves once loaded
};

class AdNetworkSim {
public:
  static AdNetworkSim &AppLovin();
  static AdNetworkSim &Admob();

  // Main thread, all of them. `done(success, countryCode)` runs on the SDK thread; the country
  // is the run's settings' CountryCode.
  void Initialize(std::function<void(bool success, std::string countryCode)> done);
  void SetListener(const std::string &adUnitId, AdUnitListener listener);
  // Ignored while that unit is loading or holds an advert.
  void Load(const std::string &adUnitId, AdFormat format, bool personalised);
  bool IsReady(const std::string &adUnitId) const;
  void Show(const std::string &adUnitId, std::string_view placement);
  // The privacy flags the consent settings give the SDK; each change is a "sdk_privacy" record.
  void SetPrivacy(bool doNotSell, bool hasUserConsent);

  // Views, by the handle CreateView gives. A handle that was destroyed is ignored.
  int CreateView(ViewSettings settings, ViewListener listener);
  void LoadView(int view, bool personalised); // ignored while that view is loading
  void ShowView(int view);
  void HideView(int view);
  void DestroyView(int view);
  // Whether that view's strip is on screen now.
  bool ViewOnScreen(int view) const;

  // Forgets every unit and view and the fill count (a new run in the same process).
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
  struct View {
    ViewSettings settings;
    ViewListener listener;
    bool loading = false;
    bool loaded = false;
    bool wanted = false; // shown by the unit (or by itself once loaded)
    bool paid = false;   // this load's impression was reported
    engine::Ref<engine::GameObject> overlay;
  };
  void Answer(const std::string &adUnitId, bool online);
  void AnswerView(int view, bool online);
  // Whether the next answered load fills, at the network's fill rate.
  bool NextLoadFills();
  // Draws or hides the view's strip as its state says, paying its impression once.
  void Refresh(View &view);
  // Posts one listener call to the SDK thread, if the unit has that listener.
  template <class F, class... A> void Post(const std::string &adUnitId, F field, A... args);

  std::string name_;
  AdNetworkBehaviour SimSettings::*behaviour_;
  std::map<std::string, Unit, std::less<>> units_;
  std::map<int, View> views_;
  int nextView_ = 1;
  long long loadsAnswered_ = 0; // spreads the fill rate evenly over the loads
  SdkThread thread_;
};

} // namespace Monetization::Runtime::Sim
