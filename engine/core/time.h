// The run's one clock. Read anywhere on the main thread; only the App advances it.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
  double time = 0, unscaledTime = 0, realtime = 0;
  int64_t frameCount = 0;
};
} // namespace detail

class Time {
public:
  static float deltaTime() { return state_.deltaTime; }                 // scaled seconds
  static float unscaledDeltaTime() { return state_.unscaledDeltaTime; } // real seconds
  static double time() { return state_.time; }                          // scaled since start
  static double unscaledTime() { return state_.unscaledTime; }
  static double realtimeSinceStartup() { return state_.realtime; }
  static int64_t frameCount() { return state_.frameCount; }
  static float timeScale() { return state_.timeScale; }
  // A negative or NaN scale is 0.
  static void SetTimeScale(float scale) { state_.timeScale = scale > 0 ? scale : 0; }

  // Advances by one frame of `realSeconds` real time; scaled time moves by it times the scale.
  // A step that is negative or not finite (either one) is taken as 0.
  static void Advance(double realSeconds);
  static void Reset();

private:
  static inline detail::TimeState state_{};
};

} // namespace engine
