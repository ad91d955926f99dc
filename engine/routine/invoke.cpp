/*
 * Keeps delayed calls in the order they were added. Adding appends, cancelling only marks an entry
 * dead, and Run makes the due calls and then erases the dead ones. Nothing else erases, so indices
 * hold while a call adds or cancels others.
 */
#include "engine/routine/invoke.h"

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

void InvokeScheduler::Add(Component *owner, std::string name, float seconds, float interval,
                          std::function<void()> call) {
  entries_.push_back({owner, Ref<Component>(owner), std::move(name), Time::time() + seconds,
                      interval, std::move(call)});
}

void InvokeScheduler::Cancel(const Component *owner, std::string_view name) {
  for (Entry &e : entries_)
    if (e.ownerPtr == owner && e.name == name) e.dead = true;
}

void InvokeScheduler::CancelAll(const Component *owner) {
  for (Entry &e : entries_)
    if (e.ownerPtr == owner) e.dead = true;
}

bool InvokeScheduler::IsPending(const Component *owner, std::string_view name) const {
  for (const Entry &e : entries_)
    if (!e.dead && e.ownerPtr == owner && e.name == name && e.owner) return true;
  return false;
}

bool InvokeScheduler::IsPendingAny(const Component *owner) const {
  for (const Entry &e : entries_)
    if (!e.dead && e.ownerPtr == owner && e.owner) return true;
  return false;
}

void InvokeScheduler::Run() {
  ++running_;
  // Calls added during this pass lie beyond count and wait for the next Run, even with no delay.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].dead) continue;
    if (!entries_[i].owner) {
      entries_[i].dead = true;
      continue;
    }
    if (Time::time() + 1e-6 < entries_[i].due) continue;
    // Settled before the call, so a one-shot no longer counts as pending inside it. Repeats step
    // from the old due time: due 1.0, interval 0.5, run at 1.2 gives 1.5.
    if (entries_[i].interval < 0)
      entries_[i].dead = true;
    else
      entries_[i].due += entries_[i].interval > 0 ? entries_[i].interval : Time::deltaTime();
    // The call may add entries and reallocate: call a copy.
    auto call = entries_[i].call;
    call();
  }
  --running_;
  if (running_ == 0) std::erase_if(entries_, [](const Entry &e) { return e.dead; });
}

} // namespace engine
