// The nested JSON form of a path event: "a","b","c" becomes {"a":{"b":"c"}}, and one string is
// sent as a bare JSON string.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

namespace Monetization::Runtime {

// Nothing for an empty path. Strings are escaped, so a quote in a name cannot break the JSON.
std::optional<nlohmann::json> NestPath(std::span<const std::string> parameters);

} // namespace Monetization::Runtime
