// Typed reads of remote values. A fetched value is outside input: a number that does not fit the
// type asked for (1e300 read as an int, NaN read as a float) is the wrong type, where a plain
// conversion would be undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace Monetization::Runtime {

template <class T> std::optional<T> RemoteValueAs(const nlohmann::json &value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    // Integers in range; a fraction is cut towards zero, as the services' typed reads do.
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
      const auto n = value.get<std::uint64_t>();
      if (n <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(n);
    } else if (value.is_number_integer()) {
      const auto n = value.get<std::int64_t>();
      if (n >= static_cast<std::int64_t>(Limits::min()) &&
          (n < 0 || static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(Limits::max())))
        return static_cast<T>(n);
    } else if (value.is_number_float()) {
      const double n = std::trunc(value.get<double>());
      // Both bounds as doubles: min is exact, max + 1 is the first power of two above.
      const double below = static_cast<double>(Limits::min());
      const double above = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
      if (n >= below && n < above) return static_cast<T>(n);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (value.is_number()) {
      const double n = value.get<double>();
      if (std::isfinite(n) && std::fabs(n) <= static_cast<double>(std::numeric_limits<T>::max()))
        return static_cast<T>(n);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else {
    static_assert(std::is_same_v<T, void>, "remote values are bool, integers, floats or strings");
  }
  return std::nullopt;
}

} // namespace Monetization::Runtime
