/*
 * Starts the Adjust SDK once and passes ad revenue to it as keyed records; revenue reported before
 * the start is dropped.
 */
#include "monetization/analytics/adjust_analytics_network.h"

#include "monetization/consent/adjust_consent_settings.h"
#include "monetization/consent/consent_manager.h"
#include "monetization/facade/configurations.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/adjust_sim.h"

namespace Monetization::Runtime {

void AdjustAnalyticsNetwork::Initialize() {
  if (isInitialized_) return;
  Message::Log(Tag::Adjust, "Initiazling...");
  Sim::AdjustSim::InitSdk(AdjustConfiguration::Load());
  // Registered after InitSdk, so the consent service is added once the SDK has been started.
  ConsentManager::AddAndUpdateConsentService(std::make_shared<AdjustConsentSettings>());
  isInitialized_ = true;
}

void AdjustAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo &info) {
  if (!isInitialized_) return;
  Sim::AdjustSim::TrackAdRevenue(
      {{"source", info.Platform == "AppLovin" ? "applovin_max_sdk" : "admob_sdk"},
       {"revenue", info.Revenue},
       {"currency", info.Currency},
       {"adRevenueNetwork", info.AdSource},
       {"adRevenueUnit", info.AdUnitName},
       {"adRevenuePlacement", info.AdPlacement}});
}

} // namespace Monetization::Runtime
