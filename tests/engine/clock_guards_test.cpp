// Numbers from outside (a driver's hitch, a hostile frame time) never reach the clock or an
// animation as NaN or infinity.
#include "engine/anim/animation_track.h"
#include "engine/core/float_to_int.h"
#include "engine/core/time.h"
#include "support/test_app.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(ClockGuards, AStepThatIsNotAFiniteNonNegativeTimeIsNoStep) {
  testsupport::TestApp run;
  run.Frame();
  const double before = engine::Time::time();
  for (const double step : {kNan, kInf, -kInf, -1.0}) {
    SCOPED_TRACE(step);
    run.app().StepFor(step);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::unscaledDeltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::time(), before);
    EXPECT_EQ(engine::Time::realtimeSinceStartup(), engine::Time::unscaledTime());
  }
  engine::Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  run.app().StepFor(0.5);
  EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
  EXPECT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
  engine::Time::SetTimeScale(1);
}

TEST(ClockGuards, ATrackEvaluatedAtANanTimeHoldsItsFirstKey) {
  // A NaN time passed every comparison and read one key past the end of the list.
  const engine::AnimationTrack track{.path = {}, .keys = {{0, 1}, {0.5f, 2}, {1, 3}}};
  EXPECT_EQ(track.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1);
  EXPECT_EQ(track.Evaluate(std::numeric_limits<float>::infinity()), 3);
  EXPECT_EQ(track.Evaluate(-std::numeric_limits<float>::infinity()), 1);
  EXPECT_EQ(track.Evaluate(0.25f), 1.5f);
}

TEST(ClockGuards, SaturatingIntTruncatesAndNeverOverflows) {
  EXPECT_EQ(engine::SaturatingInt(kNan), 0);
  EXPECT_EQ(engine::SaturatingInt(kInf), INT_MAX);
  EXPECT_EQ(engine::SaturatingInt(-kInf), INT_MIN);
  EXPECT_EQ(engine::SaturatingInt(3e12), INT_MAX);
  EXPECT_EQ(engine::SaturatingInt(-2.7), -2);
  EXPECT_EQ(engine::SaturatingInt(99.99), 99);
}
