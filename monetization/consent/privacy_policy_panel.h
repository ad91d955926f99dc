// The privacy panel: the runtime's own screen that the player must accept before anything else
// starts. Its static policy-accepted event releases the splash, the story data and the consent
// step; a listener added after the policy was accepted (on this launch or an earlier one) is
// called at once instead of being kept.
//
//   void OnEnable() override { PrivacyPolicyPanel::OnPolicyAcceptedEvent.Add(this, &Splash::Go); }
//   void OnDisable() override { PrivacyPolicyPanel::OnPolicyAcceptedEvent.Remove(this,
//   &Splash::Go); }
#pragma once

#include "engine/core/component.h"
#include "engine/event/event.h"
#include "engine/ui/canvas.h"

#include <cstddef>
#include <functional>
#include <mutex>

namespace Monetization::Runtime {

// Listeners without arguments. The list takes a lock, so an add or remove may race a raise;
// the at-once call reads the preference store, and listeners run on the raising thread: both
// are the main thread's.
class PolicyAcceptedEvent {
public:
  PolicyAcceptedEvent() = default;
  PolicyAcceptedEvent(const PolicyAcceptedEvent &) = delete;
  PolicyAcceptedEvent &operator=(const PolicyAcceptedEvent &) = delete;

  template <class C> void Add(C *owner, void (C::*method)()) {
    if (PolicyAccepted()) {
      (owner->*method)();
      return;
    }
    std::lock_guard lock(mutex_);
    event_.Add(owner, method);
  }
  // With an owner it is skipped once the owner is destroyed; a null owner lives until Clear.
  void Add(const engine::Object *owner, std::function<void()> listener);
  template <class C> void Remove(C *owner, void (C::*method)()) {
    std::lock_guard lock(mutex_);
    event_.Remove(owner, method);
  }
  void Raise();
  void Clear();
  std::size_t listenerCount() const;

private:
  static bool PolicyAccepted();

  // Recursive: a listener may add or remove listeners while the raise holds the lock.
  mutable std::recursive_mutex mutex_;
  engine::Event<> event_;
};

class PrivacyPolicyPanel final : public engine::Behaviour<PrivacyPolicyPanel> {
public:
  static inline PolicyAcceptedEvent OnPolicyAcceptedEvent;

  engine::Ref<engine::ui::Canvas> m_Canvas; // switched off once accepted

  // The accept button: remembers the acceptance for good, releases the listeners and hides
  // the panel.
  void Accept();
  void VisitLink();     // the privacy-policy page
  void VisitTermLink(); // the terms page

protected:
  void Start() override;
  void OnDestroy() override;
};

} // namespace Monetization::Runtime
