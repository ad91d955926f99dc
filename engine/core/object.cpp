/*
 * Ties each object to its control block and, while a CloneRemap is alive, steers copies to blocks
 * made ahead for them. Prepare creates a copy's block before the copy exists, so Lookup can
 * already redirect a Ref to it; the copy constructor later claims that same block through TakeFor.
 */
#include "engine/core/object.h"

#include "engine/core/clone_remap.h"

namespace engine {
namespace detail {

thread_local CloneRemap *activeRemap = nullptr;

ControlPtr Remap(const ControlPtr &original) {
  if (!activeRemap || !original) return original;
  return activeRemap->Lookup(original);
}

// Remaps nest per thread: each one puts back the remap it replaced, so they must end in reverse
// order of creation.
CloneRemap::CloneRemap() : previous_(activeRemap) { activeRemap = this; }
CloneRemap::~CloneRemap() { activeRemap = previous_; }

void CloneRemap::Prepare(const Object &original) {
  blocks_.emplace(original.Control().get(), std::make_shared<Control>());
}

ControlPtr CloneRemap::Lookup(const ControlPtr &original) const {
  auto it = blocks_.find(original.get());
  return it == blocks_.end() ? original : it->second;
}

ControlPtr CloneRemap::TakeFor(const Object &original) const {
  auto it = blocks_.find(original.Control().get());
  return it == blocks_.end() ? nullptr : it->second;
}

} // namespace detail

Object::Object() : control_(std::make_shared<detail::Control>()) { control_->target = this; }

Object::Object(const Object &other) {
  if (detail::activeRemap) control_ = detail::activeRemap->TakeFor(other);
  if (!control_) control_ = std::make_shared<detail::Control>();
  control_->target = this;
}

Object::~Object() { control_->target = nullptr; }

} // namespace engine
