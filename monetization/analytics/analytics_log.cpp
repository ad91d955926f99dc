/*
 * Sends an event to the trace, then appends it as one JSON line to a file in the data directory; a
 * failed append is only logged as a warning.
 */
#include "monetization/analytics/analytics_log.h"

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/io/safe_file.h"
#include "engine/io/trace.h"

namespace Monetization::Runtime {

void AnalyticsLog::Append(std::string_view type, const nlohmann::json &fields) {
  engine::Trace::Record(type, fields);
  nlohmann::json line = fields;
  // Set after the copy, so it overwrites a "type" key already in `fields`.
  line["type"] = type;
  std::string error;
  if (!engine::AppendRecord(
          engine::Paths::DataDir() / "analytics.jsonl",
          line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n', &error))
    engine::Log::Warning("[Analytics] couldn't append to analytics.jsonl: " + error);
}

} // namespace Monetization::Runtime
