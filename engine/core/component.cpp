/*
 * Passes a component's requests on to its owner's world, where routines and delayed calls are
 * kept. Nearly all of this reaches the world through owner_, which GameObject::Attach sets, so it
 * needs an attached component; SetEnabled also works before that.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// owner_ and the life-cycle flags keep their defaults, so a copy starts unattached and not yet
// awoken, whatever state the original was in.
Component::Component(const Component &other) : Object(other), enabled_(other.enabled_) {}

Transform *Component::transform() const { return owner_->transform(); }

const std::string &Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // For an unattached component or the Transform only the flag changes; the world is not told.
  if (!owner_ || this == owner_->transform()) return;
  World &world = *owner_->world_;
  if (enabled) world.ComponentAttached(this);
  else world.DisableComponent(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The test is on live_, not enabled_: an enabled component on an inactive object is refused too
  // and gets a default handle.
  if (!live_) {
    Log::Warning("Coroutine couldn't be started because '" + name() + "' is inactive");
    return {};
  }
  return owner_->world_->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { owner_->world_->routines().Stop(handle); }

void Component::StopAllCoroutines() { owner_->world_->routines().StopAllOf(this); }

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
  // The -1 stands where InvokeRepeating passes its interval: this call does not repeat.
  owner_->world_->invokes().Add(this, std::move(name), seconds, -1, std::move(call));
}

void Component::InvokeRepeating(std::string name, float seconds, float interval,
                                std::function<void()> call) {
  owner_->world_->invokes().Add(this, std::move(name), seconds, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { owner_->world_->invokes().Cancel(this, name); }

void Component::CancelInvoke() { owner_->world_->invokes().CancelAll(this); }

bool Component::IsInvoking(std::string_view name) const {
  return owner_->world_->invokes().IsPending(this, name);
}

bool Component::IsInvoking() const { return owner_->world_->invokes().IsPendingAny(this); }

} // namespace engine
