// A particle setting that is either one value or a range drawn from afresh for each particle,
// from the run's one seeded random source.
#pragma once

#include "engine/core/random.h"

namespace engine {

struct MinMax {
  float min = 0;
  float max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float value) : min(value), max(value) {} // NOLINT: a constant reads as a number
  constexpr MinMax(float low, float high) : min(low), max(high) {}
  // Constants take no draw, so adding a range elsewhere does not shift a constant's neighbours.
  float Draw() const { return min == max ? min : Random::Range(min, max); }
};

} // namespace engine
