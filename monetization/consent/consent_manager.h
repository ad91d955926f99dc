// Consent: the consent form's service, and the services told about the player's consent.
#pragma once

#include "monetization/consent/consent_info.h"
#include "monetization/consent/new_admob_consent.h"

#include <memory>
#include <vector>

namespace Monetization::Runtime {

class ConsentManager {
public:
  // The consent step of start-up: waits for the internet (tested every 2 s), then starts the
  // form service with the consent settings asset.
  static void InitializeAsync(UMPCallback onComplete);
  // Applies the current consent at once, then keeps the service for later updates.
  static void AddAndUpdateConsentService(std::shared_ptr<IConsentSettings> service);
  static void UpdateAllServices();
  static ConsentInfo CreateConsentInfo(); // from the stored preferences
  static NewAdmobConsent &UMP();
  static void Clear(); // the runtime object is gone: no services kept

private:
  static std::vector<std::shared_ptr<IConsentSettings>> &ConsentServices();
};

} // namespace Monetization::Runtime
