#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace {

using engine::Ease;

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// Hand-computed from the curves' formulas; Back with overshoot s = 1.70158, Elastic with
// amplitude 1 and period 0.3 (0.45 in-out), Flash with one flash.
const EasePoint kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
    // t²((s + 1)t − s) and its mirror; the in-out form uses s × 1.525.
    {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1 + 2.70158f * -0.125f + 1.70158f * 0.25f},
    {Ease::InOutBack, 0.25f, 0.125f * (3.5949095f * 0.5f - 2.5949095f)},
    {Ease::InOutBack, 0.5f, 0.5f},
    // The wobble's phase lands on sin = ±0.5 at the midpoint: ±2⁻⁵ × 0.5.
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::OutBounce, 0.25f, 7.5625f * 0.0625f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::Flash, 0.5f, 0.5f},
    {Ease::InFlash, 0.5f, 0.25f},
    {Ease::OutFlash, 0.5f, 0.75f},
    {Ease::InOutFlash, 0.25f, 0.125f},
};

TEST(Ease, CurvesPassThroughTheirHandComputedPoints) {
  for (const EasePoint &p : kPoints)
    EXPECT_NEAR(engine::Evaluate(p.ease, p.t), p.expected, 1e-5f)
        << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-6f) << "ease " << e;
    EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-6f) << "ease " << e;
  }
}

TEST(Ease, BackAndElasticOvershootByTheirParameters) {
  // A bigger overshoot dips further below the start.
  EXPECT_LT(engine::Evaluate(Ease::InBack, 0.3f, 3), engine::Evaluate(Ease::InBack, 0.3f));
  EXPECT_NEAR(engine::Evaluate(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f) << "no overshoot is cubic";
  // Amplitude 2 with the default period: s = 0.3/2π × asin(1/2) = 0.025, the wave at the
  // midpoint is sin(-2π/3) and the height 2 × 2⁻⁵.
  EXPECT_NEAR(engine::Evaluate(Ease::OutElastic, 0.5f, 2, 0.3f),
              1 + 2 * 0.03125f * std::sin(0.475f * 2 * 3.14159265f / 0.3f), 1e-5f);
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutElastic, 0.4f, 1, 0),
                  engine::Evaluate(Ease::OutElastic, 0.4f)) << "period 0 means the usual one";
}

struct FlashPoint {
  Ease ease;
  float flashes, power, t, expected;
};

const FlashPoint kFlashPoints[] = {
    // Two flashes: up to 1 at the middle, back to 0 at the end.
    {Ease::Flash, 2, 0, 0.25f, 0.5f},
    {Ease::Flash, 2, 0, 0.5f, 1},
    {Ease::Flash, 2, 0, 0.75f, 0.5f},
    {Ease::Flash, 2, 0, 1, 0},
    {Ease::InFlash, 2, 0, 0.25f, 0.25f},
    {Ease::OutFlash, 2, 0, 0.75f, 0.25f},
    // Three: peaks at 1/3 and 1, a trough at 2/3; a fraction is rounded down.
    {Ease::Flash, 3, 0, 1 / 3.0f, 1},
    {Ease::Flash, 3.7f, 0, 2 / 3.0f, 0},
    {Ease::Flash, 3, 0, 1, 1},
    // Power 1: the first peak only reaches 1 - (1 - 1/3); the last still lands on 1.
    {Ease::Flash, 3, 1, 1 / 6.0f, 1 / 6.0f},
    {Ease::Flash, 3, 1, 0.5f, 1 / 6.0f},
    {Ease::Flash, 3, 1, 1, 1},
    // Power -1: the peaks fade, 1 - 1/3 at the first; an even count still ends at 0.
    {Ease::Flash, 4, -1, 0.25f, 0.75f},
    {Ease::Flash, 4, -1, 1, 0},
};

TEST(Ease, FlashCountsFlashesAndWeighsThemByPower) {
  for (const FlashPoint &p : kFlashPoints)
    EXPECT_NEAR(engine::Evaluate(p.ease, p.t, p.flashes, p.power), p.expected, 1e-5f)
        << "ease " << static_cast<int>(p.ease) << " flashes " << p.flashes << " power " << p.power
        << " at " << p.t;
}

} // namespace
