/*
 * Passes events and ad revenue on to AppMetrica, which the constructor activates, so no separate
 * start is needed. The three SendEvent forms end in the same report call: a path is first nested
 * into JSON, an object goes as it is, and a bare name goes with a null pointer. Revenue is
 * rewritten into a report with AppMetrica's own ad type names.
 */
#include "monetization/analytics/appmetrica_analytics_network.h"

#include "monetization/analytics/path_event.h"
#include "monetization/facade/monetization_constants.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/appmetrica_sim.h"

namespace Monetization::Runtime {

namespace {
std::string_view AppMetricaAdType(AdFormat format) {
  switch (format) {
  case AdFormat::Interstitial: return "interstitial";
  case AdFormat::Rewarded: return "rewarded";
  case AdFormat::Banner:
  // Both banner formats share one type, so a CollapsibleBanner impression is reported as "banner".
  case AdFormat::CollapsibleBanner: return "banner";
  case AdFormat::MRec: return "mrec";
  case AdFormat::AppOpen: return "other";
  }
  // Reached only by a value outside the cases above; with no default label, a compiler can warn
  // when a new format is left out.
  return "other";
}
} // namespace

AppMetricaAnalyticsNetwork::AppMetricaAnalyticsNetwork() {
  AppMetricaConfiguration config = AppMetricaConfiguration::Load();
  // The hidden switch turns the SDK's own logging on too.
  config.Logs = config.Logs || MonetizationConstants::UseLogs();
  Sim::AppMetricaSim::Activate(config);
  isInitialized_ = true;
}

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name,
                                           std::span<const std::string> strings) {
  if (!isInitialized_) return;
  const auto json = NestPath(strings);
  // NestPath returns nothing only for an empty path.
  if (!json) {
    Message::LogWarning(Tag::Appmetrica,
                        "event '" + std::string(name) + "' has no parameters; not sent");
    return;
  }
  // The pointer refers to a local value that ends with this method.
  Sim::AppMetricaSim::ReportEvent(name, &*json);
}

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name) {
  if (isInitialized_) Sim::AppMetricaSim::ReportEvent(name, nullptr);
}

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name,
                                           const EventParameters &parameters) {
  if (isInitialized_) Sim::AppMetricaSim::ReportEvent(name, &parameters);
}

void AppMetricaAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo &info) {
  if (!isInitialized_) return;
  Sim::AppMetricaSim::ReportAdRevenue({{"revenue", info.Revenue},
                                       {"currency", info.Currency},
                                       {"adNetwork", info.AdSource},
                                       {"adUnitId", info.AdUnitName},
                                       {"adPlacementName", info.AdPlacement},
                                       {"adType", AppMetricaAdType(info.Format)},
                                       {"payload", {{"5.4.0", info.Platform}}}});
}

// Static and without the isInitialized_ check, so it can be installed as the dispatcher's
// exception reporter without holding an instance.
void AppMetricaAnalyticsNetwork::ReportUnhandledException(std::string_view message) {
  Sim::AppMetricaSim::ReportUnhandledException(message);
}

} // namespace Monetization::Runtime
