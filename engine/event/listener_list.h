// The listener list behind static events (engine::Event) and a control's own events
// (engine::ui::UiEvent): listeners live behind pointers so that adding during a raise never moves
// the one running; removal only marks, and the list is compacted when no raise walks it; a
// listener whose owner has been destroyed is skipped and dropped. Raising allocates nothing, and
// neither does adding once the list has held as many listeners before: dropped listeners are
// kept for reuse, and a method listener calls through a plain function, not a std::function.
#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct ListenerId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

namespace detail {

template <class... Args> class ListenerList {
public:
  using Handler = std::function<void(Args...)>;

  // A method pointer's bytes, so that a listener can be removed by owner and method.
  struct Key {
    bool set = false;
    unsigned char bytes[2 * sizeof(void *)] = {};
    bool operator==(const Key &o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
  };
  template <class M> static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key::bytes), "method pointer larger than expected");
    Key key;
    key.set = true;
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }

  // A method listener's call: `self` is the owner as its own class, the method is in `key`.
  using MethodCall = void (*)(void *self, const Key &key, Args... args);
  using SelfOf = void *(*)(Object *owner); // the owner as its own class again, after a copy

  struct Listener {
    uint64_t id;
    const Object *ownerPtr;
    Ref<Object> owner;
    bool hasOwner;
    Key key;
    Handler handler; // empty for a method listener
    MethodCall call = nullptr;
    void *self = nullptr;
    SelfOf selfOf = nullptr;
    bool dead = false;
  };

  template <class C> static void CallMethod(void *self, const Key &key, Args... args) {
    void (C::*method)(Args...);
    std::memcpy(&method, key.bytes, sizeof method);
    (static_cast<C *>(self)->*method)(args...);
  }
  template <class C> static void *SelfOfOwner(Object *owner) { return static_cast<C *>(owner); }

  ListenerList() = default;
  // Copies the live listeners; their owner references follow an instantiation's remapping.
  ListenerList(const ListenerList &other) : nextId_(other.nextId_) {
    for (const auto &l : other.listeners_) {
      if (l->dead) continue;
      auto copy = std::make_unique<Listener>(*l);
      copy->ownerPtr = copy->owner.get();
      if (copy->selfOf) copy->self = copy->owner ? copy->selfOf(copy->owner.get()) : nullptr;
      listeners_.push_back(std::move(copy));
    }
  }
  ListenerList &operator=(const ListenerList &) = delete;

  ListenerId Insert(const Object *owner, Handler handler, Key key = {}) {
    Listener &l = Fresh(owner, key);
    l.handler = std::move(handler);
    return {l.id};
  }
  // `owner`'s `method`, without a std::function.
  template <class C> ListenerId InsertMethod(C *owner, void (C::*method)(Args...)) {
    Listener &l = Fresh(owner, KeyOf(method));
    l.call = &CallMethod<C>;
    l.self = owner;
    l.selfOf = &SelfOfOwner<C>;
    return {l.id};
  }

  // Marks the listeners `match` picks (the most recent first); with `onlyOne`, only the first.
  template <class Match> void RemoveWhere(Match match, bool onlyOne = false) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      Listener &l = **it;
      if (l.dead || !match(l)) continue;
      Kill(l);
      if (onlyOne) break;
    }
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
      if (l.call)
        l.call(l.self, l.key, args...);
      else
        l.handler(args...);
    }
    --raising_;
    CompactIfIdle();
  }

  size_t LiveCount() const {
    size_t n = 0;
    for (const auto &l : listeners_) n += !l->dead && (!l->hasOwner || l->owner) ? 1 : 0;
    return n;
  }

private:
  void Kill(Listener &l) {
    if (l.dead) return;
    l.dead = true;
    dirty_ = true;
  }
  void CompactIfIdle() {
    if (raising_ > 0 || !dirty_) return;
    for (auto &l : listeners_)
      if (l->dead) {
        *l = Listener{}; // lets go of the owner and whatever the handler holds
        spare_.push_back(std::move(l));
      }
    std::erase_if(listeners_, [](const auto &l) { return !l; });
    dirty_ = false;
  }
  // A listener at the end of the list, reused from the spares when there is one.
  Listener &Fresh(const Object *owner, Key key) {
    std::unique_ptr<Listener> l;
    if (spare_.empty()) {
      l = std::make_unique<Listener>();
    } else {
      l = std::move(spare_.back());
      spare_.pop_back();
    }
    l->id = nextId_++;
    l->ownerPtr = owner;
    l->owner = Ref<Object>(const_cast<Object *>(owner));
    l->hasOwner = owner != nullptr;
    l->key = key;
    listeners_.push_back(std::move(l));
    return *listeners_.back();
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  std::vector<std::unique_ptr<Listener>> spare_; // dropped listeners, cleared, for reuse
  uint64_t nextId_ = 1;
  int raising_ = 0;
  bool dirty_ = false;
};

} // namespace detail
} // namespace engine
