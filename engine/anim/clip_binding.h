// A clip's tracks resolved onto the objects below one animator: found once, then written each
// frame. Targets are held by checked references, so a target destroyed meanwhile is skipped.
#pragma once

#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"

namespace engine {

class Colorable;
class Component;
class GameObject;
class Transform;

class ClipBinding {
public:
  ClipBinding() = default;
  // Tracks whose path or colour target is missing are logged and left out.
  ClipBinding(const AnimationClip &clip, Transform &root);

  // Writes every track's value at `time` (seconds into the clip).
  void Apply(const AnimationClip &clip, float time) const;

private:
  struct Target {
    Ref<GameObject> object;
    Ref<Component> colorOwner; // the component behind `colorable`, to know it still lives
    Colorable *colorable = nullptr;
  };
  std::vector<Target> targets_; // one per track of the clip
};

} // namespace engine
