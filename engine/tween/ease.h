// Easing curves: map a tween's progress t in [0, 1] to how far along its value is.
//
// Every curve gives 0 at t = 0 and 1 at t = 1, except the flash family with an even number of
// flashes, which ends back at 0. Back and elastic curves leave [0, 1] on the way (overshoot).
//
// Two parameters shape some curves; the other curves ignore them:
//   Back     overshoot: how far past the ends it swings (1.70158 by default, about 10 %).
//   Elastic  overshoot is the amplitude (1 by default; below 1 counts as 1), period the length
//            of one wobble as a fraction of the tween (0.3 by default, 0.45 for InOutElastic).
//   Flash    overshoot is the number of flashes (rounded down, at least 1; 1 by default): the
//            value runs 0 → 1 → 0 → … that many times, so an odd count ends at 1 and an even one
//            back at 0. Flash runs each leg linearly, InFlash/OutFlash/InOutFlash with a
//            quadratic in/out/in-out. period in [-1, 1] weights the peaks: 0 every peak reaches 1;
//            above 0 the early peaks are lower and grow toward the end (a peak at time τ reaches
//            1 - period × (1 - τ)); below 0 they start full and fade (1 + period × τ). The last
//            leg always lands exactly on the end value.
#pragma once

namespace engine {

// clang-format off: one family per line reads better than one curve per line.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

// The parameters a curve uses when none are given.
float DefaultEaseOvershoot(Ease ease);
float DefaultEasePeriod(Ease ease);

// The eased progress at t (not clamped: callers pass t in [0, 1]).
float Evaluate(Ease ease, float t, float overshoot, float period);
inline float Evaluate(Ease ease, float t, float overshoot) {
  return Evaluate(ease, t, overshoot, DefaultEasePeriod(ease));
}
inline float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultEaseOvershoot(ease)); }

} // namespace engine
