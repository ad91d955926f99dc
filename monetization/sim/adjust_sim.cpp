/*
 * Turns each Adjust call straight into one delivery record and keeps no state between calls.
 */
#include "monetization/sim/adjust_sim.h"

#include "monetization/sim/analytics_record.h"

namespace Monetization::Runtime::Sim {

void AdjustSim::InitSdk(const AdjustConfiguration &config) {
  // Any environment but Production is logged as sandbox, and of the app token only whether it is
  // non-empty is recorded.
  RecordDelivery("Adjust", "activation",
                 {{"environment",
                   config.Environment == AdjustEnvironment::Production ? "production" : "sandbox"},
                  {"hasAppToken", !config.AppToken.empty()}});
}

void AdjustSim::TrackThirdPartySharing(const nlohmann::json &granularOptions) {
  RecordDelivery("Adjust", "consent", {{"google_dma", granularOptions}});
}

void AdjustSim::TrackAdRevenue(const nlohmann::json &revenue) {
  RecordDelivery("Adjust", "revenue", revenue);
}

} // namespace Monetization::Runtime::Sim
