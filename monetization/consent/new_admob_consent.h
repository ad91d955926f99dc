// The consent form's service: updates the consent information, loads and shows the form when
// one is required, and completes once (through the dispatcher) with what happened. A form that
// neither loads nor answers within the timeout completes as Timeout.
#pragma once

#include "monetization/consent/consent_info.h"
#include "monetization/facade/configurations.h"

#include <functional>
#include <optional>
#include <string>

namespace Monetization::Runtime {

class NewAdmobConsent {
public:
  void Initialize(const ConsentConfiguration &settings, UMPCallback onComplete);
  // `onComplete` gets the error text, or nothing once the options were answered.
  void ShowPrivacyOptionsForm(std::function<void(std::optional<std::string>)> onComplete);
  bool PrivacyOptionsRequired() const;
  // Reads the IAB strings and stores where the player is and whether adverts may be personal.
  static void UpdateAdServingMode();

private:
  void OnUpdated(std::optional<std::string> error);
  void OnLoaded(std::optional<std::string> error);
  void OnDismissed(std::optional<std::string> error);
  void InvokeCompletion(UMPStatus status, std::string message);

  ConsentConfiguration m_ConsentSettings;
  UMPCallback m_OnComplete;
  bool m_ConsentLoaded = false;
  bool m_Completed = false; // the update's outcome was reported: the timeout has nothing to say
};

} // namespace Monetization::Runtime
