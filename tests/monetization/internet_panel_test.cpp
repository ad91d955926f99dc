/*
 * Cuts and restores the simulated network and watches the no-connection panel come and go. The
 * fixture registers a panel template, starts the runtime and waits until the watcher exists; the
 * tests then step frames and measure real time. The derived fixture feeds in a remote value that
 * switches the panel off.
 */
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/ui/canvas.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/internet/internet_panel_object.h"
#include "runtime_fixture.h"

using Monetization::Runtime::InternetPanelManager;
using Monetization::Runtime::InternetPanelObject;
using Monetization::Runtime::MonetizationInitializeOnLoad;
using Monetization::Runtime::MonetizationPreferences;

namespace {

class InternetPanel : public testsupport::RuntimeTest {
protected:
  // `remote` is the fetched remote values (nothing: the fetch fails).
  explicit InternetPanel(const char *remote = nullptr) {
    UseRemoteValues(remote);
    // Takes the place of the panel asset. PauseTimeScale is set here because the tests expect the
    // game clock to stop while the panel is up.
    app.app().assets().RegisterTemplate("Monetization/InternetPanel", [](engine::GameObject &root) {
      root.AddComponent<engine::ui::Canvas>();
      root.AddComponent<InternetPanelObject>()->configuration.PauseTimeScale = true;
    });
    MonetizationPreferences::PrivacyPolicy.Set(true);
    MonetizationInitializeOnLoad::Activate();
    MonetizationInitializeOnLoad::Initialize();
    Seconds(2.1); // the watcher is added two seconds after the runtime object starts
  }
  // Reachability is static state, so a test that ends offline would otherwise hand that to the
  // next one.
  ~InternetPanel() override { engine::AppLifecycle::SetNetworkReachable(true); }

  // Real seconds until the panel is (or is no longer) on screen; -1 after `limit`.
  double SecondsUntilPanel(bool shown, double limit = 3) {
    // Game time would not do, because it stands still while the panel is shown.
    const double start = engine::Time::realtimeSinceStartup();
    while (engine::Time::realtimeSinceStartup() - start < limit) {
      app.Frame();
      if (static_cast<bool>(InternetPanelManager::panelObject.get()) == shown)
        return engine::Time::realtimeSinceStartup() - start;
    }
    return -1;
  }
};

TEST_F(InternetPanel, ComesWithinASecondOfTheNetworkGoingAndGoesWithinASecondOfItsReturn) {
  engine::AppLifecycle::SetNetworkReachable(false);
  const double shownAfter = SecondsUntilPanel(true);
  // Rules out the -1 that stands for a panel that did not come.
  EXPECT_GT(shownAfter, 0);
  EXPECT_LT(shownAfter, 1.1);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the game waits behind the panel";

  InternetPanelManager::panelObject->GetComponent<InternetPanelObject>()->PanelRetryButton();
  app.Frames(2);
  EXPECT_TRUE(InternetPanelManager::panelObject.get()) << "retrying offline does nothing";

  engine::AppLifecycle::SetNetworkReachable(true);
  const double goneAfter = SecondsUntilPanel(false);
  EXPECT_GT(goneAfter, 0);
  EXPECT_LT(goneAfter, 1.1);
  // One more frame after the panel has gone, before the time scale is checked.
  app.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  auto popups = Delivered("AppMetrica", "event");
  // Other analytics events share the log, so those that do not mention InternetPopup are dropped
  // before counting.
  std::erase_if(popups, [](const auto &event) {
    return event.dump().find("InternetPopup") == std::string::npos;
  });
  EXPECT_EQ(popups.size(), 2u) << "Show, then Hide";
}

class InternetPanelSwitchedOff : public InternetPanel {
protected:
  // AdsSettings holds a JSON text inside a JSON string, hence the escaped quotes.
  InternetPanelSwitchedOff()
      : InternetPanel(R"({"AdsSettings": "{\"ShowInternetPopup\": false}"})") {}
};

TEST_F(InternetPanelSwitchedOff, TheRemoteSwitchKeepsThePanelAwayWhateverTheNetwork) {
  engine::AppLifecycle::SetNetworkReachable(false);
  // Below zero means that the whole three-second limit passed without a panel.
  EXPECT_LT(SecondsUntilPanel(true), 0);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

} // namespace
