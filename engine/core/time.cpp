#include "engine/core/time.h"

namespace engine {

void Time::Advance(double realSeconds) {
  state_.unscaledDeltaTime = static_cast<float>(realSeconds);
  state_.deltaTime = static_cast<float>(realSeconds * state_.timeScale);
  state_.unscaledTime += realSeconds;
  state_.realtime += realSeconds;
  state_.time += realSeconds * state_.timeScale;
  ++state_.frameCount;
}

void Time::Reset() { state_ = detail::TimeState{}; }

} // namespace engine
