// Stand-in for Adjust: the SDK's start, third-party sharing (the consent record) and ad
// revenue, each a record of the analytics log.
#pragma once

#include "monetization/facade/configurations.h"

#include <nlohmann/json.hpp>

namespace Monetization::Runtime::Sim {

class AdjustSim {
public:
  static void InitSdk(const AdjustConfiguration &config);
  static void TrackThirdPartySharing(const nlohmann::json &granularOptions);
  static void TrackAdRevenue(const nlohmann::json &revenue);
};

} // namespace Monetization::Runtime::Sim
