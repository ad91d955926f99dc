// An SDK-thread callback that runs a unit's handler on the main thread, through the dispatcher,
// while the unit is alive.
#pragma once

#include "monetization/runtime/custom_dispatcher.h"

#include <functional>
#include <memory>

namespace Monetization::Runtime {

template <class Unit, class... A>
std::function<void(A...)> OnMain(std::weak_ptr<Unit> unit, void (Unit::*handler)(const A &...)) {
  return [unit, handler](A... args) {
    ThreadDispatcher::Enqueue([unit, handler, args...] {
      if (auto live = unit.lock()) ((*live).*handler)(args...);
    });
  };
}

template <class Unit>
std::function<void()> OnMain(std::weak_ptr<Unit> unit, void (Unit::*handler)()) {
  return [unit, handler] {
    ThreadDispatcher::Enqueue([unit, handler] {
      if (auto live = unit.lock()) ((*live).*handler)();
    });
  };
}

} // namespace Monetization::Runtime
