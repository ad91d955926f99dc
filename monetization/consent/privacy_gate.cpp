/*
 * Decides at start-up whether the privacy panel is needed: a stored acceptance is acted on at
 * once, otherwise a listener is registered and the panel's template is loaded asynchronously.
 */
#include "monetization/consent/privacy_gate.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "monetization/consent/privacy_configuration.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/facade/monetization_preferences.h"

#include <string>

namespace Monetization::Runtime {

namespace {
void OnAccepted() { engine::Log::Message("[SDK] On Privacy Policy panel accepted."); }
} // namespace

void PrivacyGate::Open() {
  if (MonetizationPreferences::PrivacyPolicy.Get()) {
    OnAccepted();
    return;
  }
  // Registered before the load starts, so the panel cannot be accepted before the listener is in
  // place.
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Add(nullptr, OnAccepted);
  const std::string address = PrivacyConfiguration::Load().PanelPath;
  auto load = engine::Assets::Current().InstantiateAsync(address);
  // The callback has its own copies of `load` and `address`, since the locals are gone if it runs
  // after Open has returned.
  load->OnCompleted([load, address] {
    engine::GameObject *panel = load->succeeded() ? load->result().get() : nullptr;
    if (!panel) {
      engine::Log::Error("[SDK] the privacy panel '" + address + "' failed to load");
      return;
    }
    // The splash replaces the boot scene while the panel is up.
    engine::World::Current().DontDestroyOnLoad(panel);
  });
}

} // namespace Monetization::Runtime
