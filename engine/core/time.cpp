#include "engine/core/time.h"

#include <cmath>

namespace engine {

namespace {
// A step that is not a finite, non-negative number of seconds is no step: one NaN would
// otherwise reach every timer, tween and animation, and stay in the clock for good.
double SafeStep(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }
} // namespace

void Time::Advance(double realSeconds) {
  const double real = SafeStep(realSeconds);
  const double scaled = SafeStep(real * state_.timeScale);
  state_.unscaledDeltaTime = static_cast<float>(real);
  state_.deltaTime = static_cast<float>(scaled);
  state_.unscaledTime += real;
  state_.realtime += real;
  state_.time += scaled;
  ++state_.frameCount;
}

void Time::Reset() { state_ = detail::TimeState{}; }

} // namespace engine
