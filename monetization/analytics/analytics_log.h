// The analytics services' record of what was sent: one JSON line per event in "analytics.jsonl"
// of the data directory, each also recorded in the trace. Tools and scenario tests read both.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Monetization::Runtime {

class AnalyticsLog {
public:
  // `type` is the trace type ("design", "progression", "event"); `fields` an object.
  static void Append(std::string_view type, const nlohmann::json &fields);
};

} // namespace Monetization::Runtime
