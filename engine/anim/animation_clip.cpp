/*
 * Fills a clip's tracks and events, keeping keys and events in time order and the latest time as
 * the default length.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

AnimationClip &AnimationClip::AddTrack(std::string path, AnimProperty property,
                                       std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe &a, const Keyframe &b) { return a.time < b.time; });
  if (!keys.empty()) keyedLength_ = std::max(keyedLength_, keys.back().time);
  tracks_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip &AnimationClip::AddEvent(float time, std::string name) {
  // Finds the place after events of equal time, so those keep the order they were added in.
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float t, const AnimationEventDef &e) { return t < e.time; });
  events_.insert(at, {time, std::move(name)});
  keyedLength_ = std::max(keyedLength_, time);
  return *this;
}

AnimationClip &AnimationClip::SetLength(float seconds) {
  // A negative length becomes 0, since below 0 means unset.
  length_ = std::max(seconds, 0.0f);
  return *this;
}


} // namespace engine
