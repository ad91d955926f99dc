// Components: the behaviour attached to a game object, with the life cycle
//   created (Awake) → enabled (OnEnable) → started (Start, before its first frame) →
//   each frame (Update) / late frame (LateUpdate) → disabled (OnDisable) → destroyed (OnDestroy).
// Awake runs when the object is first active in the hierarchy; Start runs before the first Update
// after the component became enabled; OnDestroy runs only for components that were created.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
  Component() = default;
  Component(const Component &other); // copies settings, never life-cycle state
  ~Component() override = default;

  GameObject *gameObject() const { return owner_; }
  Transform *transform() const;
  const std::string &name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }
  bool IsDestroying() const { return destroying_; }

  template <class T> T *GetComponent() const;
  template <class T> T *GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T *GetComponentInParent(bool includeInactive = false) const;

  // Routines run until they finish, are stopped, or this component is disabled or destroyed.
  // The routine runs at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls by name, in scaled seconds; they survive disabling and end with the component.
  void Invoke(std::string name, float seconds, std::function<void()> call);
  void InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // A copy for instantiation; components get it from Behaviour<>.
  virtual std::unique_ptr<Component> Clone() const = 0;

protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

private:
  friend class GameObject;
  friend class World;

  GameObject *owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false; // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  bool startQueued_ = false;
};

// Base for concrete components: supplies Clone() from the copy constructor.
template <class Derived, class Base = Component> class Behaviour : public Base {
public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived &>(*this));
  }
};

} // namespace engine
