// The main-thread dispatcher: SDK threads queue their callbacks here and the runtime object's
// tick runs them on the main thread at the next frame. Its queue is the one structure the SDK
// threads share with the main thread.
//
//   ThreadDispatcher::Enqueue([] { /* main thread, next frame */ });
#pragma once

#include "monetization/runtime/tickable.h"

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace Monetization::Runtime {

class CustomDispatcher final : public ITickable {
public:
  // Any thread; never waits for a drain in progress.
  void Enqueue(std::function<void()> action);
  // Main thread. Runs what was queued before the call; the queue is swapped out under the lock
  // and the actions run outside it, so an action may enqueue another (it runs at the next tick)
  // and an SDK thread is never held up by a slow action. A throwing action is logged (tag
  // Dispatcher) and the others still run. An idle tick takes no lock and allocates nothing.
  void Tick() override;
  // Drops whatever is queued (a new run in the same process).
  void Clear();
  // Main thread. Where a throwing action is reported besides the log (the crash reporter).
  void SetExceptionReporter(std::function<void(std::string_view message)> reporter) {
    reportException_ = std::move(reporter);
  }

private:
  void Report(const std::exception &exception);

  std::mutex mutex_;
  std::vector<std::function<void()>> adEventsQueue;
  // Swapped with adEventsQueue, so both keep their capacity.
  std::vector<std::function<void()>> running_;
  std::atomic<bool> adEventsQueueEmpty{true};
  std::function<void(std::string_view)> reportException_;
};

class ThreadDispatcher {
public:
  static void Enqueue(std::function<void()> action) { Instance().Enqueue(std::move(action)); }
  static CustomDispatcher &Instance();
};

} // namespace Monetization::Runtime
