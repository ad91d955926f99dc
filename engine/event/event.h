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
// been destroyed is skipped and dropped. Raising allocates nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct ListenerId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

template <class... Args> class Event {
public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event &) = delete;
  Event &operator=(const Event &) = delete;

  // A method of `owner`, removable with the same pair. The owner must be an engine Object.
  template <class C> ListenerId Add(C *owner, void (C::*method)(Args...)) {
    Key key = KeyOf(method);
    return Insert(owner, [owner, method](Args... args) { (owner->*method)(args...); }, key);
  }
  // Any callable; with an owner it is skipped once the owner is destroyed, and RemoveAll(owner)
  // drops it. A null owner lives until removed by id.
  ListenerId Add(const Object *owner, Handler handler) {
    return Insert(owner, std::move(handler), Key{});
  }
  // Removes the most recently added listener with this owner and method.
  template <class C> void Remove(C *owner, void (C::*method)(Args...)) {
    const Key key = KeyOf(method);
    const Object *base = owner;
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      Listener &l = **it;
      if (!l.dead && l.ownerPtr == base && l.key.set && l.key == key) {
        Kill(l);
        break;
      }
    }
    CompactIfIdle();
  }
  void Remove(ListenerId id) {
    for (auto &l : listeners_)
      if (l->id == id.value) Kill(*l);
    CompactIfIdle();
  }
  void RemoveAll(const Object *owner) {
    for (auto &l : listeners_)
      if (l->ownerPtr == owner) Kill(*l);
    CompactIfIdle();
  }
  void Clear() {
    for (auto &l : listeners_) Kill(*l);
    CompactIfIdle();
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      Listener &l = *listeners_[i];
      if (l.dead) continue;
      if (l.hasOwner && !l.owner) { // the owner died without leaving: never call into it
        Kill(l);
        continue;
      }
      l.handler(args...);
    }
    --raising_;
    CompactIfIdle();
  }
  void operator()(Args... args) { Raise(args...); }

  size_t listenerCount() const {
    size_t n = 0;
    for (const auto &l : listeners_) n += !l->dead && (!l->hasOwner || l->owner) ? 1 : 0;
    return n;
  }
  bool HasListeners() const { return listenerCount() > 0; }

private:
  struct Key {
    bool set = false;
    unsigned char bytes[2 * sizeof(void *)] = {};
    bool operator==(const Key &o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
  };
  struct Listener {
    uint64_t id;
    const Object *ownerPtr;
    Ref<Object> owner;
    bool hasOwner;
    Key key;
    Handler handler;
    bool dead = false;
  };

  template <class M> static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key::bytes), "method pointer larger than expected");
    Key key;
    key.set = true;
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }

  ListenerId Insert(const Object *owner, Handler handler, Key key) {
    auto l = std::make_unique<Listener>();
    l->id = nextId_++;
    l->ownerPtr = owner;
    l->owner = Ref<Object>(const_cast<Object *>(owner));
    l->hasOwner = owner != nullptr;
    l->key = key;
    l->handler = std::move(handler);
    const ListenerId id{l->id};
    // Listeners live behind pointers so that adding during a raise never moves the one running.
    listeners_.push_back(std::move(l));
    return id;
  }

  // Marks only: the list is compacted when no raise is walking it.
  void Kill(Listener &l) {
    if (l.dead) return;
    l.dead = true;
    dirty_ = true;
  }

  void CompactIfIdle() {
    if (raising_ > 0 || !dirty_) return;
    std::erase_if(listeners_, [](const auto &l) { return l->dead; });
    dirty_ = false;
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  uint64_t nextId_ = 1;
  int raising_ = 0;
  bool dirty_ = false;
};

} // namespace engine
