#include "monetization/analytics/analytics_log.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/io/trace.h"

namespace Monetization::Runtime {

void AnalyticsLog::Append(std::string_view type, const nlohmann::json &fields) {
  engine::Trace::Record(type, fields);
  nlohmann::json line = fields;
  line["type"] = type;
  // A log, not a store: an append per event is enough, and a torn last line only loses that line.
  std::ofstream out(engine::Paths::DataDir() / "analytics.jsonl", std::ios::app);
  out << line.dump() << '\n';
  if (!out) engine::Log::Warning("[Analytics] couldn't append to analytics.jsonl");
}

} // namespace Monetization::Runtime
