#pragma once

#include "monetization/consent/consent_info.h"

namespace Monetization::Runtime {

// Adjust's third-party sharing record for the partner "google_dma".
class AdjustConsentSettings final : public IConsentSettings {
public:
  void ApplySettings(const ConsentInfo &consentInfo) override;
};

} // namespace Monetization::Runtime
