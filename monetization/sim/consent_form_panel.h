// The consent platform's form on the desktop: a panel over everything with "Consent" and
// "Do not consent". It reports the answer once and removes itself.
#pragma once

#include <functional>

namespace Monetization::Runtime::Sim {

// Object names scripts tap (docs/automation.md).
inline constexpr const char *kConsentFormName = "ConsentForm";
inline constexpr const char *kConsentButtonName = "ConsentButton";
inline constexpr const char *kDoNotConsentButtonName = "DoNotConsentButton";

// Main thread. `answered(true)` for consent, `answered(false)` for refusal.
void ShowConsentFormPanel(std::function<void(bool consented)> answered);

} // namespace Monetization::Runtime::Sim
