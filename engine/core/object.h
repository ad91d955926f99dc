// The base of everything that lives in a scene, and the checked reference to it.
//
// A `Ref<T>` never dangles: once its target is destroyed it reads as absent. It points at a small
// control block shared by every reference to the same object; the object clears the block when it
// dies. Copying a `Ref` while a template is being instantiated redirects references that point
// inside the template to the matching copy, so scene-wired fields of a copy point at the copy.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

class Object;

namespace detail {
struct Control {
  Object *target = nullptr;
};
using ControlPtr = std::shared_ptr<Control>;

// Set while a template is copied: maps an original's control block to its copy's.
class CloneRemap;
ControlPtr Remap(const ControlPtr &original);
} // namespace detail

class Object {
public:
  Object();
  Object(const Object &other); // a copy made while instantiating takes its prepared control block
  Object &operator=(const Object &) = delete;
  virtual ~Object();

  // The shared control block; references hold it, never the object.
  const detail::ControlPtr &Control() const { return control_; }

private:
  detail::ControlPtr control_;
};

template <class T> class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T *target) : control_(target ? static_cast<const Object *>(target)->Control() : nullptr) {}
  Ref(const Ref &other) : control_(detail::Remap(other.control_)) {}
  Ref(Ref &&other) noexcept = default;
  template <class U>
    requires std::derived_from<U, T>
  Ref(const Ref<U> &other) : control_(detail::Remap(other.RawControl())) {}
  Ref &operator=(const Ref &other) {
    control_ = detail::Remap(other.control_);
    return *this;
  }
  Ref &operator=(Ref &&other) noexcept = default;
  Ref &operator=(T *target) { return *this = Ref(target); }

  // The target, or nullptr once it is destroyed.
  T *get() const {
    return control_ && control_->target ? static_cast<T *>(control_->target) : nullptr;
  }
  T *operator->() const {
    T *t = get();
    assert(t && "dereferencing an absent Ref - check it first, the target may have been destroyed");
    return t;
  }
  T &operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void Reset() { control_.reset(); }

  // Two references are equal when they name the same object (absent ones are all equal).
  friend bool operator==(const Ref &a, const Ref &b) { return a.get() == b.get(); }
  friend bool operator==(const Ref &a, const T *b) { return a.get() == b; }
  friend bool operator==(const Ref &a, std::nullptr_t) { return a.get() == nullptr; }

  const detail::ControlPtr &RawControl() const { return control_; }

private:
  detail::ControlPtr control_;
};

} // namespace engine
