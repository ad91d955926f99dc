// One piece of work off the main thread whose result comes back on it: the work runs on a
// thread of its own, and its result is handed to `done` through the main-thread dispatcher at
// the next frame, or at once by Finish() when the main thread needs it now. `done` runs once.
// The task joins its thread when destroyed, so work never outlives its owner; `done` may still
// run from the dispatcher after the owner is gone, so it holds checked references only.
//
//   encoding_.Run([image] { return Encode(image); }, [self](std::vector<uint8_t> png) { ... });
#pragma once

#include "engine/io/dispatcher.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

template <class T> class BackgroundTask {
public:
  BackgroundTask() = default;
  BackgroundTask(const BackgroundTask &) {} // a copied owner starts without a running task
  BackgroundTask &operator=(const BackgroundTask &) { return *this; }
  ~BackgroundTask() { Join(); }

  // Main thread. A task still running is finished first.
  void Run(std::function<T()> work, std::function<void(T)> done) {
    Finish();
    auto shared = std::make_shared<Shared>();
    shared->done = std::move(done);
    shared_ = shared;
    Dispatcher *dispatcher = &Dispatcher::Current();
    thread_ = std::thread([shared, dispatcher, work = std::move(work)] {
      T result = work();
      {
        std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
      }
      dispatcher->Enqueue([shared] { Deliver(*shared); });
    });
  }
  // Main thread: waits for the work and runs `done` now, unless it ran already.
  void Finish() {
    Join();
    if (shared_) Deliver(*shared_);
  }

private:
  struct Shared {
    std::mutex mutex;
    std::optional<T> result;
    std::function<void(T)> done; // main thread only; emptied when it runs
  };
  static void Deliver(Shared &shared) {
    std::optional<T> result;
    {
      std::lock_guard lock(shared.mutex);
      result = std::exchange(shared.result, std::nullopt);
    }
    if (!result || !shared.done) return;
    std::exchange(shared.done, nullptr)(std::move(*result));
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

} // namespace engine
