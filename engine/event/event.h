// Static events: process-wide listener lists that components join when enabled and leave when
// disabled.
//
//   static inline engine::Event<int> coinTextUpdate;
//   void OnEnable() override { coinTextUpdate.Add(this, &CoinsManager::OnCoins); }
//   void OnDisable() override { coinTextUpdate.Remove(this, &CoinsManager::OnCoins); }
//   coinTextUpdate.Raise(50);
//
// Raising with no listeners does nothing. Listeners added during a raise are not called by it;
// listeners removed during a raise are not called after their removal. A listener whose owner has
// been destroyed is skipped and dropped. Raising allocates nothing; adding a method, once the
// list has held that many listeners before, neither.
#pragma once

#include "engine/event/listener_list.h"

namespace engine {

template <class... Args> class Event {
  using List = detail::ListenerList<Args...>;
  using Listener = typename List::Listener;

public:
  using Handler = typename List::Handler;

  Event() = default;
  Event(const Event &) = delete;
  Event &operator=(const Event &) = delete;

  // A method of `owner`, removable with the same pair. The owner must be an engine Object.
  template <class C> ListenerId Add(C *owner, void (C::*method)(Args...)) {
    return list_.InsertMethod(owner, method);
  }
  // Any callable; with an owner it is skipped once the owner is destroyed, and RemoveAll(owner)
  // drops it. A null owner lives until removed by id.
  ListenerId Add(const Object *owner, Handler handler) {
    return list_.Insert(owner, std::move(handler));
  }
  // Removes the most recently added listener with this owner and method.
  template <class C> void Remove(C *owner, void (C::*method)(Args...)) {
    const auto key = List::KeyOf(method);
    const Object *base = owner;
    list_.RemoveWhere(
        [&](const Listener &l) { return l.ownerPtr == base && l.key.set && l.key == key; }, true);
  }
  void Remove(ListenerId id) {
    list_.RemoveWhere([&](const Listener &l) { return l.id == id.value; });
  }
  void RemoveAll(const Object *owner) {
    list_.RemoveWhere([&](const Listener &l) { return l.ownerPtr == owner; });
  }
  void Clear() {
    list_.RemoveWhere([](const Listener &) { return true; });
  }

  void Raise(Args... args) { list_.Raise(args...); }
  void operator()(Args... args) { Raise(args...); }

  size_t listenerCount() const { return list_.LiveCount(); }
  bool HasListeners() const { return listenerCount() > 0; }

private:
  List list_;
};

} // namespace engine
