/*
 * Turns each AppMetrica call into one delivery record at once; nothing is held back, so an event
 * reported before activation is recorded all the same.
 */
#include "monetization/sim/appmetrica_sim.h"

#include "monetization/sim/analytics_record.h"

namespace Monetization::Runtime::Sim {

void AppMetricaSim::Activate(const AppMetricaConfiguration &config) {
  // The API key's text stays out of the log; only whether one is set goes in.
  RecordDelivery("AppMetrica", "activation",
                 {{"sessionsAutoTracking", config.SessionsAutoTracking},
                  {"crashReporting", config.CrashReporting},
                  {"nativeCrashReporting", config.NativeCrashReporting},
                  {"sessionTimeout", config.SessionTimeout},
                  {"logs", config.Logs},
                  {"hasApiKey", !config.ApiKey.empty()}});
}

void AppMetricaSim::ReportEvent(std::string_view name, const nlohmann::json *json) {
  nlohmann::json fields{{"name", name}};
  // A null pointer leaves the `json` key out altogether, while a pointer to a JSON null writes the
  // key with a null value.
  if (json) fields["json"] = *json;
  RecordDelivery("AppMetrica", "event", std::move(fields));
}

void AppMetricaSim::ReportAdRevenue(const nlohmann::json &revenue) {
  RecordDelivery("AppMetrica", "revenue", revenue);
}

void AppMetricaSim::ReportUnhandledException(std::string_view message) {
  RecordDelivery("AppMetrica", "exception", {{"message", message}});
}

} // namespace Monetization::Runtime::Sim
