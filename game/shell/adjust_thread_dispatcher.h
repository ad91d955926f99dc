// Hands callbacks that arrive on an SDK's own thread over to the main thread, where the next
// frame runs them.
#pragma once

#include <functional>

namespace game {

class AdjustThreadDispatcher {
public:
  // Any thread. An empty action, or a call with no running app, is ignored.
  static void RunOnMainThread(std::function<void()> action);
};

} // namespace game
