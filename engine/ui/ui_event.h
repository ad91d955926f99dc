// A control's own event (a button's onClick, a slider's onValueChanged): a listener list that
// lives in the component and is copied with it. Copying matters for templates: builders wire a
// button's listeners once, and every instantiated copy calls the copies of the listeners' owners
// (the References a listener captures are redirected like every other scene-wired field).
//
//   button->onClick.AddListener(this, &LevelCompleteScript::NoThanksButton);
//   button->onClick.AddListener([] { ... });
//
// Raising follows engine::Event: listeners added during a raise are not called by it, listeners
// removed during it are not called after their removal, a listener whose owner has been
// destroyed is skipped and dropped, and raising allocates nothing.
#pragma once

#include "engine/core/object.h"
#include "engine/event/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

template <class... Args> class UiEvent {
public:
  using Handler = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent &other) : nextId_(other.nextId_) {
    for (const auto &l : other.listeners_)
      if (!l->dead) listeners_.push_back(std::make_unique<Listener>(*l));
  }
  UiEvent &operator=(const UiEvent &) = delete;

  // Lives until removed by id.
  ListenerId AddListener(Handler handler) { return Insert(nullptr, std::move(handler)); }
  // Skipped once `owner` is destroyed.
  ListenerId AddListener(const Object *owner, Handler handler) {
    return Insert(owner, std::move(handler));
  }
  // A method of a component, called through a checked reference to it.
  template <class C> ListenerId AddListener(C *owner, void (C::*method)(Args...)) {
    return Insert(owner, [target = Ref<C>(owner), method](Args... args) {
      if (C *c = target.get()) (c->*method)(args...);
    });
  }
  void RemoveListener(ListenerId id) {
    for (auto &l : listeners_)
      if (l->id == id.value) Kill(*l);
    CompactIfIdle();
  }
  void RemoveAllListeners() {
    for (auto &l : listeners_) Kill(*l);
    CompactIfIdle();
  }

  void Invoke(Args... args) {
    ++raising_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      Listener &l = *listeners_[i];
      if (l.dead) continue;
      if (l.hasOwner && !l.owner) {
        Kill(l);
        continue;
      }
      l.handler(args...);
    }
    --raising_;
    CompactIfIdle();
  }

  size_t listenerCount() const {
    size_t n = 0;
    for (const auto &l : listeners_) n += !l->dead && (!l->hasOwner || l->owner) ? 1 : 0;
    return n;
  }

private:
  struct Listener {
    uint64_t id;
    Ref<Object> owner;
    bool hasOwner;
    Handler handler;
    bool dead = false;
  };

  ListenerId Insert(const Object *owner, Handler handler) {
    auto l = std::make_unique<Listener>(Listener{
        nextId_++, Ref<Object>(const_cast<Object *>(owner)), owner != nullptr, std::move(handler)});
    const ListenerId id{l->id};
    // Behind pointers, so that adding during a raise never moves the listener running.
    listeners_.push_back(std::move(l));
    return id;
  }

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

} // namespace engine::ui
