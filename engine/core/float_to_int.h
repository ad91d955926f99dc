// Float-to-int conversion for measured quantities (times, loop counts, fills, percentages): a
// plain cast of a NaN or of a value beyond int's range is undefined behaviour, and one bad input
// (a zero-length tween, a hostile frame time) must not become a wild index.
#pragma once

#include <climits>

namespace engine {

// Truncates towards zero like a cast; a NaN is 0 and values beyond int's range saturate.
constexpr int SaturatingInt(double value) {
  if (!(value == value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

} // namespace engine
