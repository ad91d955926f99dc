/*
 * Polls reachability and turns each change into a TogglePanel call, which loads the panel
 * asynchronously or destroys it. The panel reference and the loading flag are shared by all
 * instances, while the timer and the last seen status belong to each one.
 */
#include "monetization/internet/internet_panel_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "monetization/analytics/remote_config_manager.h"
#include "monetization/internet/internet_availability.h"
#include "monetization/internet/internet_panel_object.h"
#include "monetization/runtime/message.h"

namespace Monetization::Runtime {

namespace {
// A load asked for while offline and not yet finished: a second change to offline waits for it.
bool loading = false;
} // namespace

void InternetPanelManager::Reset() {
  loading = false;
  panelObject = nullptr;
}

void InternetPanelManager::Tick() {
  timer += engine::Time::unscaledDeltaTime();
  // The timer starts at 2, so the first tick looks at once instead of after a second.
  if (timer <= 1) return;
  timer = 0;
  const bool available = InternetAvailability::InternetAvailable();
  // Status starts as true, so a start without network counts as a change and asks for the panel.
  if (available == status) return;
  status = available;
  TogglePanel(status);
}

// Leaves status alone, so the next Tick may ask for the panel again; the guard in TogglePanel
// absorbs that.
void InternetPanelManager::ShowIfNoInternetAvailable() {
  if (!InternetAvailability::InternetAvailable()) TogglePanel(false);
}

void InternetPanelManager::TogglePanel(bool internetAvailable) {
  if (internetAvailable) {
    if (engine::GameObject *panel = panelObject.get()) engine::Destroy(panel);
    panelObject = nullptr;
    return;
  }
  if (!RemoteConfigManager::Configuration().ShowInternetPopup) {
    Message::LogWarning(Tag::SDK, "Failed to show internet panel because panel is disabled via "
                                  "remote config!");
    return;
  }
  if (panelObject.get() || loading) return;
  const std::string address = InternetPanelConfiguration::Load().PanelPath;
  loading = true;
  auto load = engine::Assets::Current().InstantiateAsync(address);
  load->OnCompleted([load, address] {
    // Cleared before the outcome is examined, so a failed load does not block later attempts.
    loading = false;
    engine::GameObject *panel = load->succeeded() ? load->result().get() : nullptr;
    if (!panel) {
      Message::LogError(Tag::SDK, "the internet panel '" + address + "' failed to load");
      return;
    }
    // The network came back while the panel was loading.
    if (InternetAvailability::InternetAvailable()) {
      engine::Destroy(panel);
      return;
    }
    engine::World::Current().DontDestroyOnLoad(panel);
    if (auto *object = panel->GetComponent<InternetPanelObject>())
      object->OnRetryButtonClickedEvent.Add(nullptr, OnRetryButtonClicked);
    panelObject = panel;
  });
}

// Status is still false after this, so the next look calls TogglePanel(true) once more and finds
// no panel to destroy.
void InternetPanelManager::OnRetryButtonClicked() {
  if (InternetAvailability::InternetAvailable()) TogglePanel(true);
}

} // namespace Monetization::Runtime
