// An animation: keyframed tracks, named events at given times, a length and a loop flag.
// Built in code or read from JSON, then shared read-only by every animator that plays it:
//
//   auto fade = std::make_shared<AnimationClip>("FadeOut");
//   fade->AddTrack("Panel", AnimProperty::ColorA, {{0, 0}, {1, 1}}).AddEvent(1, "OnFaded");
//
// JSON: {"name": "FadeOut", "loop": false, "length": 1,
//        "tracks": [{"path": "Panel", "property": "color.a", "keys": [[0, 0], [1, 1]]}],
//        "events": [{"time": 1, "name": "OnFaded"}]}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_track.h"

namespace engine {

struct AnimationEventDef {
  float time = 0; // seconds from the clip's start
  std::string name;
};

class AnimationClip;
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

class AnimationClip {
public:
  explicit AnimationClip(std::string name, bool loop = false)
      : name_(std::move(name)), loop_(loop) {}

  // Keys are sorted by time here, so they may be given in any order.
  AnimationClip &AddTrack(std::string path, AnimProperty property, std::vector<Keyframe> keys);
  AnimationClip &AddEvent(float time, std::string name);
  // Without it the length is the time of the last key or event.
  AnimationClip &SetLength(float seconds);
  AnimationClip &SetLoop(bool loop) {
    loop_ = loop;
    return *this;
  }

  const std::string &name() const { return name_; }
  bool loop() const { return loop_; }
  float length() const { return length_ >= 0 ? length_ : keyedLength_; } // seconds
  const std::vector<AnimationTrack> &tracks() const { return tracks_; }
  const std::vector<AnimationEventDef> &events() const { return events_; } // sorted by time

  // The clip a content file describes; nullptr (logged with what is wrong) for a malformed one.
  static AnimationClipPtr FromJson(const nlohmann::json &json);

private:
  std::string name_;
  bool loop_ = false;
  float length_ = -1; // below 0: from the keys and events
  float keyedLength_ = 0;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEventDef> events_;
};

} // namespace engine
