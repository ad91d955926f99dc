#pragma once

#include "monetization/consent/consent_info.h"

namespace Monetization::Runtime {

// Firebase's consent modes: storage granted; ad user data and personalisation as consented.
class FirebaseConsentSettings final : public IConsentSettings {
public:
  void ApplySettings(const ConsentInfo &consentInfo) override;
};

} // namespace Monetization::Runtime
