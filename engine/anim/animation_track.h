// One animated property of one object: keyframes over time on a path below the animator's
// object. Values between keys are linear; the active flag steps (it takes the last key passed).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimProperty {
  PositionX, PositionY, PositionZ, // local position
  ScaleX, ScaleY, ScaleZ,          // local scale
  RotationX, RotationY, RotationZ, // local Euler angles, degrees
  ColorR, ColorG, ColorB, ColorA,  // through the target's Colorable
  Active,                          // the object's active flag: on at 0.5 and above
};

// Names as content files write them: "localPosition.x", "localScale.y", "localEulerAngles.z",
// "color.a", "active".
std::string_view AnimPropertyName(AnimProperty property);
std::optional<AnimProperty> ParseAnimProperty(std::string_view name);

struct Keyframe {
  float time = 0; // seconds from the clip's start
  float value = 0;
};

struct AnimationTrack {
  std::string path; // names joined by '/' below the animator's object; empty for the object itself
  AnimProperty property = AnimProperty::PositionX;
  std::vector<Keyframe> keys; // sorted by time

  // The value at `time`, held at the first and last keys beyond them. 0 without keys.
  float Evaluate(float time) const;
};

} // namespace engine
