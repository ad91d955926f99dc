// A random point inside the circle of `radius` around the origin, evenly spread over its area,
// from the run's seeded source.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <cmath>

namespace game {

inline engine::Vec2 RandomInsideCircle(float radius = 1) {
  const float angle = engine::Random::Range(0.0f, 2 * engine::kPi);
  const float r = radius * std::sqrt(engine::Random::Value());
  return {std::cos(angle) * r, std::sin(angle) * r};
}

} // namespace game
