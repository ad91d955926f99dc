// The runtime's start gate, run once the first scene has loaded: the privacy panel comes up
// unless the policy was accepted on an earlier launch. It is the privacy step of the runtime's
// start-up; the consent form, the analytics networks and the ads manager that follow it are
// not built yet, so acceptance only logs.
#pragma once

namespace Monetization::Runtime {

class PrivacyGate {
public:
  // Loads the panel template (PrivacyConfiguration::PanelPath) and keeps the panel across
  // scene loads; a template that fails to load is logged and nothing is released.
  static void Open();
};

} // namespace Monetization::Runtime
