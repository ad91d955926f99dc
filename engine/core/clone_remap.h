#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace engine::detail {

// While alive, copies of objects prepared here take fresh control blocks, and every Ref copied to
// an original is redirected to its copy. Used only by the instantiation of templates.
class CloneRemap {
public:
  CloneRemap();
  ~CloneRemap();
  CloneRemap(const CloneRemap &) = delete;
  CloneRemap &operator=(const CloneRemap &) = delete;

  void Prepare(const Object &original);
  ControlPtr Lookup(const ControlPtr &original) const;
  ControlPtr TakeFor(const Object &original) const;

private:
  CloneRemap *previous_;
  std::unordered_map<const Control *, ControlPtr> blocks_;
};

} // namespace engine::detail
