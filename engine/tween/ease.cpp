/*
 * Turns progress into eased progress with one formula per curve and no stored state. Evaluate
 * computes the simple curves in place and hands bounce, elastic and flash to helpers. The
 * overshoot and period arguments change meaning with the family, so they must be chosen for the
 * curve they go to.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/float_to_int.h"
#include "engine/core/math.h"

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kTwoPi = 2 * kPi;

// Four arcs of one parabola, each shifted sideways and raised so that neighbours meet at 1. The
// first ends at t = 1 / 2.75 with 7.5625 / 2.75² = 1; the second dips to 0.75 at 1.5 / 2.75 and is
// back at 1 by 2 / 2.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The phase shift that makes an elastic curve start its wobble from 0.
float ElasticShift(float &amplitude, float period) {
  // Raised through the reference, so the caller's wave uses the same amplitude as the shift. At
  // amplitude 1 the shift is a quarter period, 0.075 for a period of 0.3.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float amplitude, float period) {
  // The ends are returned exactly, because the decaying power of 2 is still about 0.001 at the far
  // end, not 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float s = ElasticShift(amplitude, period);
  t -= 1;
  return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float s = ElasticShift(amplitude, period);
  return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float s = ElasticShift(amplitude, period);
  // Progress now runs from -1 to 1. At the middle the wave is -1 whatever the amplitude, so both
  // halves give 0.5 and join without a jump.
  t = t * 2 - 1;
  const float wave = amplitude * std::sin((t - s) * kTwoPi / period);
  if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * wave;
  return 0.5f * std::pow(2.0f, -10 * t) * wave + 1;
}

// One leg of a flash, 0..1 → 0..1, shaped by the flavour of the curve.
float FlashLeg(Ease ease, float s) {
  switch (ease) {
  case Ease::InFlash: return s * s;
  case Ease::OutFlash: return s * (2 - s);
  case Ease::InOutFlash: return s < 0.5f ? 2 * s * s : 1 - 2 * (1 - s) * (1 - s);
  default: return s;
  }
}

float FlashEase(Ease ease, float t, float flashes, float power) {
  const int n = std::max(1, SaturatingInt(std::floor(flashes)));
  const float end = n % 2 == 1 ? 1.0f : 0.0f;
  if (t <= 0) return 0;
  if (t >= 1) return end;
  power = std::clamp(power, -1.0f, 1.0f);
  // The height of a peak reached at time tau.
  const auto peak = [power](float tau) { return power >= 0 ? 1 - power * (1 - tau) : 1 + power * tau; };
  // With 3 flashes, t = 0.5 and power 0.5, x is 1.5: leg 1, halfway down. It falls from peak(1/3)
  // = 2/3 to 0, so the linear Flash gives 1/3.
  const float x = t * n;
  // The product can round up to n just below t = 1; the cap keeps that in the last leg.
  const int leg = std::min(SaturatingInt(x), n - 1);
  const float s = x - leg;
  const bool rising = leg % 2 == 0;
  // Where this leg starts and where it goes: rising legs climb from 0 to a peak, falling legs
  // come down from the peak the previous leg reached.
  const float from = rising ? 0 : peak(static_cast<float>(leg) / n);
  float to = rising ? peak(static_cast<float>(leg + 1) / n) : 0;
  // A negative power would lower the last peak, to 0 at -1, and the curve would then jump at t =
  // 1.
  if (leg == n - 1) to = end;
  return from + (to - from) * FlashLeg(ease, s);
}

} // namespace

float DefaultEaseOvershoot(Ease ease) {
  switch (ease) {
  case Ease::InElastic:
  case Ease::OutElastic:
  case Ease::InOutElastic:
  case Ease::Flash:
  case Ease::InFlash:
  case Ease::OutFlash:
  case Ease::InOutFlash: return 1;
  default: return kBackOvershoot;
  }
}

// For the flash family 0 means unweighted peaks, all reaching 1.
float DefaultEasePeriod(Ease ease) {
  switch (ease) {
  case Ease::InElastic:
  case Ease::OutElastic: return 0.3f;
  case Ease::InOutElastic: return 0.45f;
  default: return 0;
  }
}

float Evaluate(Ease ease, float t, float overshoot, float period) {
  switch (ease) {
  case Ease::Linear: return t;
  case Ease::InSine: return 1 - std::cos(t * kPi / 2);
  case Ease::OutSine: return std::sin(t * kPi / 2);
  case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
  case Ease::InQuad: return t * t;
  case Ease::OutQuad: return t * (2 - t);
  case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  case Ease::InCubic: return t * t * t;
  case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
  case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.0f) / 2;
  case Ease::InQuart: return t * t * t * t;
  case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
  case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(2 - 2 * t, 4.0f) / 2;
  case Ease::InQuint: return std::pow(t, 5.0f);
  case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
  case Ease::InOutQuint:
    return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(2 - 2 * t, 5.0f) / 2;
  // The formula alone would give 2^-10 at the start, not 0.
  case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
  case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
  case Ease::InOutExpo:
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
  // Rounding or a t slightly past 1 could make the root's argument negative and the result NaN.
  case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
  case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
  case Ease::InOutCirc:
    return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                    : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
  // Negative early on, which is the swing back: with the default overshoot, t = 0.4 gives about
  // -0.1.
  case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
  case Ease::OutBack: {
    const float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
  }
  case Ease::InOutBack: {
    // Each half is drawn at half height, which would also halve the swing. The larger factor makes
    // up for it: 1.70158 becomes about 2.595, and the dip is again about 0.1.
    const float s = overshoot * 1.525f;
    const float u = t * 2;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    const float v = u - 2;
    return (v * v * ((s + 1) * v + s) + 2) / 2;
  }
  // A period of 0 means "the usual one", as a caller giving only the amplitude expects.
  case Ease::InElastic: return InElastic(t, overshoot, period > 0 ? period : 0.3f);
  case Ease::OutElastic: return OutElastic(t, overshoot, period > 0 ? period : 0.3f);
  case Ease::InOutElastic: return InOutElastic(t, overshoot, period > 0 ? period : 0.45f);
  case Ease::InBounce: return 1 - OutBounce(1 - t);
  case Ease::OutBounce: return OutBounce(t);
  // Each half is a whole bounce at double speed and half height, the first one mirrored. At t =
  // 0.25, OutBounce(0.5) is about 0.766, giving about 0.117.
  case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  case Ease::Flash:
  case Ease::InFlash:
  case Ease::OutFlash:
  case Ease::InOutFlash: return FlashEase(ease, t, overshoot, period);
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

} // namespace engine
