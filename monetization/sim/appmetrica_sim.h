// Stand-in for AppMetrica: activation with its settings, events with a JSON text, ad revenue
// and unhandled exceptions, each a record of the analytics log.
#pragma once

#include "monetization/facade/configurations.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace Monetization::Runtime::Sim {

class AppMetricaSim {
public:
  static void Activate(const AppMetricaConfiguration &config);
  // `json` is the event's JSON value; nothing for an event by name alone.
  static void ReportEvent(std::string_view name, const nlohmann::json *json);
  static void ReportAdRevenue(const nlohmann::json &revenue);
  static void ReportUnhandledException(std::string_view message);
};

} // namespace Monetization::Runtime::Sim
