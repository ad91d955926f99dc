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
#include "engine/event/listener_list.h"

namespace engine::ui {

template <class... Args> class UiEvent {
  using List = engine::detail::ListenerList<Args...>;
  using Listener = typename List::Listener;

public:
  using Handler = typename List::Handler;

  UiEvent() = default;
  UiEvent(const UiEvent &) = default; // copies the live listeners
  UiEvent &operator=(const UiEvent &) = delete;

  // Lives until removed by id.
  ListenerId AddListener(Handler handler) { return list_.Insert(nullptr, std::move(handler)); }
  // Skipped once `owner` is destroyed.
  ListenerId AddListener(const Object *owner, Handler handler) {
    return list_.Insert(owner, std::move(handler));
  }
  // A method of a component, called through a checked reference to it (which a copy redirects).
  template <class C> ListenerId AddListener(C *owner, void (C::*method)(Args...)) {
    return list_.Insert(owner, [target = Ref<C>(owner), method](Args... args) {
      if (C *c = target.get()) (c->*method)(args...);
    });
  }
  void RemoveListener(ListenerId id) {
    list_.RemoveWhere([&](const Listener &l) { return l.id == id.value; });
  }
  void RemoveAllListeners() {
    list_.RemoveWhere([](const Listener &) { return true; });
  }

  void Invoke(Args... args) { list_.Raise(args...); }

  size_t listenerCount() const { return list_.LiveCount(); }

private:
  List list_;
};

} // namespace engine::ui
