#pragma once

#include "monetization/consent/consent_info.h"

namespace Monetization::Runtime {

// AppLovin MAX's privacy flags: do-not-sell unless personalised, user consent when personalised.
class ApplovinConsentSettings final : public IConsentSettings {
public:
  void ApplySettings(const ConsentInfo &consentInfo) override;
};

} // namespace Monetization::Runtime
