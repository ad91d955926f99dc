/*
 * Carries the panel from Start through Accept to OnDestroy, and implements the event that others
 * wait on. The stored preference, not a flag in the event, decides whether Add calls a listener or
 * keeps it, so the preference has to be set before Raise.
 */
#include "monetization/consent/privacy_policy_panel.h"

#include "monetization/analytics/analytics_manager.h"
#include "monetization/consent/hidden_log_switch.h"
#include "monetization/consent/privacy_configuration.h"
#include "monetization/facade/monetization_preferences.h"

namespace Monetization::Runtime {

namespace {
void SendPanelEvent(const char *step) {
  AnalyticsManager::SendEvent("Monetization", {{"PrivacyPolicy", step}});
}
} // namespace

// --- PolicyAcceptedEvent

bool PolicyAcceptedEvent::PolicyAccepted() { return MonetizationPreferences::PrivacyPolicy.Get(); }

void PolicyAcceptedEvent::Add(const engine::Object *owner, std::function<void()> listener) {
  // Tested before the lock is taken, so a listener called at once runs without this call holding
  // it.
  if (PolicyAccepted()) {
    listener();
    return;
  }
  std::lock_guard lock(mutex_);
  event_.Add(owner, std::move(listener));
}

void PolicyAcceptedEvent::Raise() {
  std::lock_guard lock(mutex_);
  event_.Raise();
}

void PolicyAcceptedEvent::Clear() {
  std::lock_guard lock(mutex_);
  event_.Clear();
}

std::size_t PolicyAcceptedEvent::listenerCount() const {
  std::lock_guard lock(mutex_);
  return event_.listenerCount();
}

// --- PrivacyPolicyPanel

void PrivacyPolicyPanel::Start() {
  HiddenLogSwitch::Create();
  SendPanelEvent("Show");
}

void PrivacyPolicyPanel::Accept() {
  // Set first, so that a listener added during the raise is called at once; in the other order it
  // would join the list while the list is being raised.
  MonetizationPreferences::PrivacyPolicy.Set(true);
  OnPolicyAcceptedEvent.Raise();
  if (auto *canvas = m_Canvas.get()) canvas->SetEnabled(false);
  SendPanelEvent("Accept");
}

void PrivacyPolicyPanel::VisitLink() { VisitPrivacyPolicy(); }

void PrivacyPolicyPanel::VisitTermLink() { VisitTerms(); }

// The event is static and outlives the panel, so listeners without an owner would otherwise stay
// in it.
void PrivacyPolicyPanel::OnDestroy() { OnPolicyAcceptedEvent.Clear(); }

} // namespace Monetization::Runtime
