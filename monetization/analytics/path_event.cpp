/*
 * Folds a path into nested JSON, working from its last string outward.
 */
#include "monetization/analytics/path_event.h"

namespace Monetization::Runtime {

std::optional<nlohmann::json> NestPath(std::span<const std::string> parameters) {
  // back() on an empty span is undefined behaviour.
  if (parameters.empty()) return std::nullopt;
  nlohmann::json nested = parameters.back();
  for (auto it = parameters.rbegin() + 1; it != parameters.rend(); ++it)
    nested = nlohmann::json{{*it, std::move(nested)}};
  return nested;
}

} // namespace Monetization::Runtime
