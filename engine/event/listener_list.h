// The listener list behind static events (engine::Event) and a control's own events
// (engine::ui::UiEvent): listeners live behind pointers so that adding during a raise never moves
// the one running; removal only marks, and the list is compacted when no raise walks it; a
// listener whose owner has been destroyed is skipped and dropped. Raising allocates nothing.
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

  struct Listener {
    uint64_t id;
    const Object *ownerPtr;
    Ref<Object> owner;
    bool hasOwner;
    Key key;
    Handler handler;
    bool dead = false;
  };

  ListenerList() = default;
  // Copies the live listeners; their owner references follow an instantiation's remapping.
  ListenerList(const ListenerList &other) : nextId_(other.nextId_) {
    for (const auto &l : other.listeners_) {
      if (l->dead) continue;
      auto copy = std::make_unique<Listener>(*l);
      copy->ownerPtr = copy->owner.get();
      listeners_.push_back(std::move(copy));
    }
  }
  ListenerList &operator=(const ListenerList &) = delete;

  ListenerId Insert(const Object *owner, Handler handler, Key key = {}) {
    auto l = std::make_unique<Listener>(Listener{nextId_++, owner,
                                                 Ref<Object>(const_cast<Object *>(owner)),
                                                 owner != nullptr, key, std::move(handler)});
    const ListenerId id{l->id};
    listeners_.push_back(std::move(l));
    return id;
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
    std::erase_if(listeners_, [](const auto &l) { return l->dead; });
    dirty_ = false;
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  uint64_t nextId_ = 1;
  int raising_ = 0;
  bool dirty_ = false;
};

} // namespace detail
} // namespace engine
