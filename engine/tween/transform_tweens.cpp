/*
 * Builds the tweens that drive a Transform's position, scale or Euler angles. Plain moves, scales
 * and rotations hand a getter and setter pair to detail::MakeValueTween, while punches, shakes and
 * jumps have their own TweenCore, which Bound creates on the current manager. Such a core reads
 * the transform in Startup, and Apply then writes a result computed from that saved start, so
 * Startup has to come first and nothing accumulates from frame to frame. The public functions at
 * the end only choose the property and the core.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/float_to_int.h"
#include "engine/core/random.h"
#include "engine/tween/tween_value.h"

namespace engine::tween {

namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

// The properties are template arguments so the per-frame calls are direct.
template <Getter Get, Setter Set>
Tween Vec3Tween(Transform *t, Vec3 to, float duration, Vec3 (*endRule)(Vec3, Vec3) = nullptr) {
  // Both lambdas below keep this raw pointer and dereference it on each call, so a null has to be
  // caught here rather than on a later frame.
  assert(t && "tweening a null transform");
  return detail::MakeValueTween<Vec3>(
      t, [t] { return (t->*Get)(); }, [t](Vec3 v) { (t->*Set)(v); }, to, duration, endRule);
}

template <Getter Get, Setter Set>
Tween AxisTween(Transform *t, float Vec3::*axis, float to, float duration) {
  assert(t && "tweening a null transform");
  return detail::MakeValueTween<float>(
      t, [t, axis] { return (t->*Get)().*axis; },
      [t, axis](float v) {
        // The whole vector is read back before each write, so the other two axes keep whatever was
        // last set there: MoveX and MoveY can run on one transform without undoing each other.
        Vec3 p = (t->*Get)();
        p.*axis = v;
        (t->*Set)(p);
      },
      to, duration);
}

// A getter must be paired with the setter of the same property: the cores add to what the getter
// returned and pass the sum to the setter, so mixing world and local would displace a parented
// transform.
constexpr Getter kPosition = &Transform::position;
constexpr Setter kSetPosition = &Transform::SetPosition;
constexpr Getter kLocalPosition = &Transform::localPosition;
constexpr Setter kSetLocalPosition = &Transform::SetLocalPosition;
constexpr Getter kLocalScale = &Transform::localScale;
constexpr Setter kSetLocalScale = &Transform::SetLocalScale;
constexpr Getter kEuler = &Transform::eulerAngles;
constexpr Setter kSetEuler = &Transform::SetEulerAngles;
constexpr Getter kLocalEuler = &Transform::localEulerAngles;
constexpr Setter kSetLocalEuler = &Transform::SetLocalEulerAngles;

// Brings an angle into [-180, 180). fmod keeps the sign of its dividend, so a negative remainder
// is lifted by a full turn first: -340 becomes -160, then 200, and ends as 20. Exactly 180 comes
// out as -180.
float WrapDegrees(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

// Moves each end angle to within half a turn of its start. The result is not normalised: from 350
// to 10 the difference of -340 wraps to 20, so the end becomes 370 and the angle keeps climbing.
Vec3 ShortestWay(Vec3 start, Vec3 end) {
  return start + Vec3{WrapDegrees(end.x - start.x), WrapDegrees(end.y - start.y),
                      WrapDegrees(end.z - start.z)};
}

// A tween of a transform's Vec3 property that moves by an offset from where it started.
template <Getter Get, Setter Set> class OffsetCore : public detail::TweenCore {
public:
  explicit OffsetCore(Transform *t) : t_(t) {}
  // An offset tween always comes back to where it started: relative and from mean nothing.
  void Startup(bool, bool) override { start_ = (t_->*Get)(); }
  // Adds to the saved start, not to the current value, so a zero offset restores the start. The
  // loop count is dropped because a loop ends where it began.
  void Apply(float eased, int) override { (t_->*Set)(start_ + Offset(eased)); }

protected:
  // Displacement from the start; it must be zero at progress 0 and 1 for the property to come to
  // rest where it began.
  virtual Vec3 Offset(float eased) const = 0;

private:
  Transform *t_;
  Vec3 start_;
};

// Half swings of falling height: out toward the punch, back past the start (elasticity), ...
float PunchWave(float u, int vibrato, float elasticity) {
  // An ease may overshoot 0..1; outside that range the wave stays flat. At exactly 1 this also
  // avoids the tiny remainder of a float sin(pi).
  if (u <= 0 || u >= 1) return 0;
  const int halves = 2 * std::max(1, vibrato);
  const float x = u * static_cast<float>(halves);
  // For u just below 1, x can round up to `halves`; the min keeps it in the last half swing.
  const int half = std::min(SaturatingInt(x), halves - 1);
  // With vibrato 1 the two half swings have heights 1 and 0.5: u = 0.25 gives x = 0.5 and the full
  // punch, u = 0.75 gives x = 1.5 and -0.5 times the elasticity.
  const float height = 1 - static_cast<float>(half) / static_cast<float>(halves);
  const float side = half % 2 == 0 ? 1 : -elasticity;
  return height * side * std::sin(kPi * (x - static_cast<float>(half)));
}

template <Getter Get, Setter Set> class PunchCore final : public OffsetCore<Get, Set> {
public:
  PunchCore(Transform *t, Vec3 punch, int vibrato, float elasticity)
      : OffsetCore<Get, Set>(t), punch_(punch), vibrato_(vibrato),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
  // Start and end coincide, so the length of the punch stands in for the distance a speed is
  // measured against.
  float Distance() const override { return punch_.Length(); }

private:
  Vec3 Offset(float eased) const override {
    return punch_ * PunchWave(eased, vibrato_, elasticity_);
  }
  Vec3 punch_;
  int vibrato_;
  float elasticity_;
};

// Follows straight segments between offsets fixed at construction, each taking an equal share of
// the eased progress. Vibrato 10 gives 11 points, zero at both ends and 9 random ones between;
// loops repeat the same path.
template <Getter Get, Setter Set> class ShakeCore final : public OffsetCore<Get, Set> {
public:
  ShakeCore(Transform *t, Vec3 strength, int vibrato, bool fadeOut) : OffsetCore<Get, Set>(t) {
    const int jolts = std::max(1, vibrato);
    // Drawn now, not when it starts, so starting allocates nothing; rest at both ends.
    points_.reserve(static_cast<size_t>(jolts) + 1);
    points_.push_back({});
    for (int i = 1; i < jolts; ++i) {
      // Falls linearly with the index: with 10 jolts the first random point keeps 0.9 of its size,
      // the ninth 0.1.
      const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1;
      // Braces evaluate left to right, so x, y and z are drawn in a fixed order and a given seed
      // repeats the same shake.
      points_.push_back(Vec3::Scale(strength, {Random::Range(-1.0f, 1.0f),
                                               Random::Range(-1.0f, 1.0f),
                                               Random::Range(-1.0f, 1.0f)}) *
                        fade);
    }
    points_.push_back({});
    strength_ = strength.Length();
  }
  float Distance() const override { return strength_; }

private:
  Vec3 Offset(float eased) const override {
    const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points_.size() - 1);
    // With 11 points, eased = 1 gives x = 10, past the last segment; the min picks segment 9 with
    // fraction 1, which lands on the closing zero. There are at least two points, so the unsigned
    // subtraction can't wrap.
    const size_t i = std::min(static_cast<size_t>(x), points_.size() - 2);
    return Vec3::Lerp(points_[i], points_[i + 1], x - static_cast<float>(i));
  }
  std::vector<Vec3> points_;
  float strength_ = 0;
};

// A straight path with parabolas added to y. It ends away from its start, so unlike OffsetCore it
// has to honour relative, from and added loops.
template <Getter Get, Setter Set> class JumpCore final : public detail::TweenCore {
public:
  JumpCore(Transform *t, Vec3 to, float power, int jumps)
      : t_(t), to_(to), power_(power), jumps_(std::max(1, jumps)) {}
  void Startup(bool relative, bool from) override {
    const Vec3 current = (t_->*Get)();
    const Vec3 given = relative ? current + to_ : to_;
    // From swaps the roles: at 5 with a relative 3, the jump starts at 8 and ends at 5.
    start_ = from ? given : current;
    end_ = from ? current : given;
    if (from) (t_->*Set)(start_);
  }
  void Apply(float eased, int loopsAdded) override {
    Vec3 p = Vec3::Lerp(start_, end_, eased) + (end_ - start_) * static_cast<float>(loopsAdded);
    const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
    // f is the progress within the current hop, and 4f(1 - f) is 0 at both its ends and 1 in the
    // middle. Two jumps at eased = 0.25 give x = 0.5, f = 0.5 and the full power. At eased = 1 the
    // min stays in the last hop with f = 1, so it lands.
    const float f = x - std::min(std::floor(x), static_cast<float>(jumps_ - 1));
    p.y += power_ * 4 * f * (1 - f);
    (t_->*Set)(p);
  }
  // Straight-line distance without the hops, valid only after Startup has set both ends.
  float Distance() const override { return Vec3::Distance(start_, end_); }

private:
  Transform *t_;
  Vec3 to_;
  float power_;
  int jumps_;
  Vec3 start_, end_;
};

// Passes t twice, to the core that writes it and to the manager as the tween's target. The
// remaining arguments follow t into the core's constructor, so callers must give them in that
// order.
template <class Core, class... Args> Tween Bound(Transform *t, float duration, Args... args) {
  assert(t && "tweening a null transform");
  return TweenManager::Current().Create(std::make_unique<Core>(t, args...), t, duration);
}

} // namespace

Tween Move(Transform *t, Vec3 to, float d) { return Vec3Tween<kPosition, kSetPosition>(t, to, d); }
Tween MoveX(Transform *t, float to, float d) {
  return AxisTween<kPosition, kSetPosition>(t, &Vec3::x, to, d);
}
Tween MoveY(Transform *t, float to, float d) {
  return AxisTween<kPosition, kSetPosition>(t, &Vec3::y, to, d);
}
Tween MoveZ(Transform *t, float to, float d) {
  return AxisTween<kPosition, kSetPosition>(t, &Vec3::z, to, d);
}
Tween LocalMove(Transform *t, Vec3 to, float d) {
  return Vec3Tween<kLocalPosition, kSetLocalPosition>(t, to, d);
}
Tween LocalMoveX(Transform *t, float to, float d) {
  return AxisTween<kLocalPosition, kSetLocalPosition>(t, &Vec3::x, to, d);
}
Tween LocalMoveY(Transform *t, float to, float d) {
  return AxisTween<kLocalPosition, kSetLocalPosition>(t, &Vec3::y, to, d);
}
Tween LocalMoveZ(Transform *t, float to, float d) {
  return AxisTween<kLocalPosition, kSetLocalPosition>(t, &Vec3::z, to, d);
}

Tween Scale(Transform *t, Vec3 to, float d) {
  return Vec3Tween<kLocalScale, kSetLocalScale>(t, to, d);
}
Tween Scale(Transform *t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }
Tween ScaleX(Transform *t, float to, float d) {
  return AxisTween<kLocalScale, kSetLocalScale>(t, &Vec3::x, to, d);
}
Tween ScaleY(Transform *t, float to, float d) {
  return AxisTween<kLocalScale, kSetLocalScale>(t, &Vec3::y, to, d);
}
Tween ScaleZ(Transform *t, float to, float d) {
  return AxisTween<kLocalScale, kSetLocalScale>(t, &Vec3::z, to, d);
}

Tween Rotate(Transform *t, Vec3 to, float d, RotateMode mode) {
  // FastBeyond360 passes no rule because ShortestWay would remove whole turns: an end of 360 from
  // 0 would wrap back to 0.
  return Vec3Tween<kEuler, kSetEuler>(t, to, d, mode == RotateMode::Fast ? ShortestWay : nullptr);
}
Tween LocalRotate(Transform *t, Vec3 to, float d, RotateMode mode) {
  return Vec3Tween<kLocalEuler, kSetLocalEuler>(t, to, d,
                                                mode == RotateMode::Fast ? ShortestWay : nullptr);
}

Tween PunchPosition(Transform *t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Bound<PunchCore<kLocalPosition, kSetLocalPosition>>(t, d, punch, vibrato, elasticity);
}
Tween PunchScale(Transform *t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Bound<PunchCore<kLocalScale, kSetLocalScale>>(t, d, punch, vibrato, elasticity);
}
Tween PunchRotation(Transform *t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Bound<PunchCore<kLocalEuler, kSetLocalEuler>>(t, d, punch, vibrato, elasticity);
}

// The random points are drawn during this call, so the order in which shakes are created decides
// which numbers each one gets.
Tween ShakePosition(Transform *t, float d, Vec3 strength, int vibrato, bool fadeOut) {
  return Bound<ShakeCore<kLocalPosition, kSetLocalPosition>>(t, d, strength, vibrato, fadeOut);
}
Tween ShakeScale(Transform *t, float d, Vec3 strength, int vibrato, bool fadeOut) {
  return Bound<ShakeCore<kLocalScale, kSetLocalScale>>(t, d, strength, vibrato, fadeOut);
}
Tween ShakeRotation(Transform *t, float d, Vec3 strength, int vibrato, bool fadeOut) {
  return Bound<ShakeCore<kLocalEuler, kSetLocalEuler>>(t, d, strength, vibrato, fadeOut);
}

Tween Jump(Transform *t, Vec3 to, float power, int jumps, float d) {
  return Bound<JumpCore<kPosition, kSetPosition>>(t, d, to, power, jumps);
}
Tween LocalJump(Transform *t, Vec3 to, float power, int jumps, float d) {
  return Bound<JumpCore<kLocalPosition, kSetLocalPosition>>(t, d, to, power, jumps);
}

} // namespace engine::tween
