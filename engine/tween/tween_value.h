// Value tweens: any value read by a getter and written by a setter, optionally bound to a target.
//
//   tween::To(sprite, [sprite] { return sprite->color().a; },
//             [sprite](float a) { sprite->SetColor(sprite->color().WithAlpha(a)); }, 0.0f, 0.5f);
//
// The value type comes from the getter: float, int (rounded), Vec2, Vec3, Color or Quat
// (slerped). A bound tween calls its getter and setter only while its target is alive, so they
// may capture the target as a raw pointer; it is dropped once the target is destroyed. An
// unbound tween (no target) is the caller's to keep safe: kill it before what it touches dies.
#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// How a value type interpolates and adds up. Sub gives the change from a to b, Add applies a
// change, Scale repeats one k times (incremental loops).
template <class T> struct TweenTraits;

template <> struct TweenTraits<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float d) { return a + d; }
  static float Sub(float b, float a) { return b - a; }
  static float Scale(float d, int k) { return d * static_cast<float>(k); }
  static float Distance(float a, float b) { return std::fabs(b - a); }
};

template <> struct TweenTraits<int> {
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
  }
  static int Add(int a, int d) { return a + d; }
  static int Sub(int b, int a) { return b - a; }
  static int Scale(int d, int k) { return d * k; }
  static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
};

// Vectors and colours: component by component.
template <class V> struct LinearTweenTraits {
  static V Lerp(V a, V b, float t) { return a + (b - a) * t; }
  static V Add(V a, V d) { return a + d; }
  static V Sub(V b, V a) { return b - a; }
  static V Scale(V d, int k) { return d * static_cast<float>(k); }
  static float Distance(V a, V b) { return (b - a).Length(); }
};
template <> struct TweenTraits<Vec2> : LinearTweenTraits<Vec2> {};
template <> struct TweenTraits<Vec3> : LinearTweenTraits<Vec3> {};

template <> struct TweenTraits<Color> {
  static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
  static Color Add(Color a, Color d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
  static Color Sub(Color b, Color a) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
  static Color Scale(Color d, int k) {
    const float f = static_cast<float>(k);
    return {d.r * f, d.g * f, d.b * f, d.a * f};
  }
  static float Distance(Color a, Color b) {
    const Color d = Sub(b, a);
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
  }
};

// Orientations: a change is the rotation taking a to b (applied on the left, in world terms).
template <> struct TweenTraits<Quat> {
  static Quat Lerp(Quat a, Quat b, float t) { return Quat::Slerp(a, b, t); }
  static Quat Add(Quat a, Quat d) { return d * a; }
  static Quat Sub(Quat b, Quat a) { return b * a.Inverse(); }
  static Quat Scale(Quat d, int k) { return Quat::Slerp(Quat::Identity(), d, static_cast<float>(k)); }
  static float Distance(Quat a, Quat b) { return Quat::Angle(a, b); } // degrees
};

template <class T>
concept Tweenable = requires(T a, float t, int k) {
  { TweenTraits<T>::Lerp(a, a, t) } -> std::same_as<T>;
  { TweenTraits<T>::Add(a, a) } -> std::same_as<T>;
  { TweenTraits<T>::Sub(a, a) } -> std::same_as<T>;
  { TweenTraits<T>::Scale(a, k) } -> std::same_as<T>;
  { TweenTraits<T>::Distance(a, a) } -> std::convertible_to<float>;
};

namespace detail {

// A getter/setter tween. endRule, when given, adjusts the end once the start is known (the
// shortest way round for rotations).
template <class T, class Get, class Set> class ValueTweener final : public TweenCore {
public:
  using Traits = TweenTraits<T>;
  using EndRule = T (*)(T start, T end);

  ValueTweener(Get get, Set set, T value, EndRule endRule = nullptr)
      : get_(std::move(get)), set_(std::move(set)), value_(value), endRule_(endRule) {}

  void Startup(bool relative, bool from) override {
    const T current = get_();
    const T given = relative ? Traits::Add(current, value_) : value_;
    start_ = from ? given : current;
    end_ = from ? current : given;
    if (endRule_) end_ = endRule_(start_, end_);
    if (from) set_(start_);
  }
  void Apply(float eased, int loopsAdded) override {
    T value = Traits::Lerp(start_, end_, eased);
    if (loopsAdded != 0)
      value = Traits::Add(value, Traits::Scale(Traits::Sub(end_, start_), loopsAdded));
    set_(value);
  }
  float Distance() const override { return Traits::Distance(start_, end_); }

private:
  Get get_;
  Set set_;
  T value_;
  EndRule endRule_;
  T start_{}, end_{};
};

template <class T, class Get, class Set>
Tween MakeValueTween(Ref<Object> target, Get get, Set set, T endValue, float duration,
                     T (*endRule)(T, T) = nullptr) {
  return TweenManager::Current().Create(
      std::make_unique<ValueTweener<T, Get, Set>>(std::move(get), std::move(set), endValue, endRule),
      std::move(target), duration);
}

template <class Get> using GetterValue = std::remove_cvref_t<std::invoke_result_t<Get &>>;

} // namespace detail

namespace tween {

// Tweens what `getter` reads (when the tween starts) to endValue over `duration` seconds,
// writing through `setter`; bound to `target` (see the top of this file).
template <class Get, class Set, class T = detail::GetterValue<Get>>
  requires Tweenable<T> && std::invocable<Set &, T>
Tween To(Ref<Object> target, Get getter, Set setter, std::type_identity_t<T> endValue,
         float duration) {
  return detail::MakeValueTween<T>(std::move(target), std::move(getter), std::move(setter),
                                   endValue, duration);
}

// The same, bound to nothing.
template <class Get, class Set, class T = detail::GetterValue<Get>>
  requires Tweenable<T> && std::invocable<Set &, T>
Tween To(Get getter, Set setter, std::type_identity_t<T> endValue, float duration) {
  return detail::MakeValueTween<T>(Ref<Object>(), std::move(getter), std::move(setter), endValue,
                                   duration);
}

} // namespace tween
} // namespace engine
