// Hands work from other threads (the simulated SDKs' callbacks) to the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
public:
  Dispatcher();  // becomes Current()
  ~Dispatcher(); // actions still queued are dropped: nothing is left to run them
  Dispatcher(const Dispatcher &) = delete;
  Dispatcher &operator=(const Dispatcher &) = delete;

  // The App's dispatcher. Asserts when there is none. Safe from any thread while the App lives.
  static Dispatcher &Current();
  static bool Exists();

  // Any thread. Actions from one thread run in the order they were queued.
  void Enqueue(std::function<void()> action);
  // Any thread, for work that may finish after its App is gone: queues on the current
  // dispatcher, or drops the action and returns false when there is none.
  static bool TryEnqueue(std::function<void()> action);
  // Main thread, once per frame: runs the actions queued before the call (those queued while it
  // runs wait for the next one) and returns how many ran. A throwing action is logged and skipped.
  size_t Drain();

private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
  // Swapped with queued_ so both keep their capacity and an idle frame allocates nothing.
  std::vector<std::function<void()>> running_;
};

} // namespace engine
