// One piece of work off the main thread whose result comes back on it: the work runs on a
// thread of its own, and its result is handed to `done` through the main-thread dispatcher at
// the next frame. The task object joins its thread when destroyed, so work never outlives its
// owner; `done` may still run after the owner is gone, so it holds checked references only.
//
//   encode_.Run<std::vector<uint8_t>>([image] { return Encode(image); },
//                                     [self](std::vector<uint8_t> png) { ... });
#pragma once

#include "engine/io/dispatcher.h"

#include <functional>
#include <memory>
#include <thread>

namespace engine {

class BackgroundTask {
public:
  BackgroundTask() = default;
  BackgroundTask(const BackgroundTask &) {} // a copied owner starts without a running task
  BackgroundTask &operator=(const BackgroundTask &) { return *this; }
  ~BackgroundTask() { Join(); }

  // Main thread. A task still running is waited for first.
  template <class T> void Run(std::function<T()> work, std::function<void(T)> done) {
    Join();
    Dispatcher *dispatcher = &Dispatcher::Current();
    thread_ = std::thread([dispatcher, work = std::move(work), done = std::move(done)]() mutable {
      auto result = std::make_shared<T>(work());
      dispatcher->Enqueue([done = std::move(done), result] { done(std::move(*result)); });
    });
  }
  bool running() const { return thread_.joinable(); }

private:
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  std::thread thread_;
};

} // namespace engine
