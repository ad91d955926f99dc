#include "engine/anim/animation_track.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<AnimProperty, std::string_view>, 14> kNames{{
    {AnimProperty::PositionX, "localPosition.x"},
    {AnimProperty::PositionY, "localPosition.y"},
    {AnimProperty::PositionZ, "localPosition.z"},
    {AnimProperty::ScaleX, "localScale.x"},
    {AnimProperty::ScaleY, "localScale.y"},
    {AnimProperty::ScaleZ, "localScale.z"},
    {AnimProperty::RotationX, "localEulerAngles.x"},
    {AnimProperty::RotationY, "localEulerAngles.y"},
    {AnimProperty::RotationZ, "localEulerAngles.z"},
    {AnimProperty::ColorR, "color.r"},
    {AnimProperty::ColorG, "color.g"},
    {AnimProperty::ColorB, "color.b"},
    {AnimProperty::ColorA, "color.a"},
    {AnimProperty::Active, "active"},
}};
} // namespace

std::string_view AnimPropertyName(AnimProperty property) {
  for (const auto &[p, name] : kNames)
    if (p == property) return name;
  return {};
}

std::optional<AnimProperty> ParseAnimProperty(std::string_view name) {
  for (const auto &[p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

float AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Written so that a NaN time lands here too: past this point the search needs a real time.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; there is one before it, since time is inside the keys.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe &k) { return t < k.time; });
  const Keyframe &a = *(next - 1);
  const Keyframe &b = *next;
  if (property == AnimProperty::Active) return a.value;
  const float span = b.time - a.time;
  return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

} // namespace engine
