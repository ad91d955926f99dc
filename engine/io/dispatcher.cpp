#include "engine/io/dispatcher.h"

#include "engine/core/log.h"

#include <atomic>
#include <cassert>
#include <exception>
#include <string>
#include <utility>

namespace engine {

namespace {
// Atomic because SDK threads look it up while the main thread may be creating or ending the App.
std::atomic<Dispatcher *> currentDispatcher = nullptr;
// Held while the current dispatcher changes and while TryEnqueue uses it, so that it cannot end
// under a worker's hand.
std::mutex &CurrentMutex() {
  static std::mutex mutex;
  return mutex;
}
} // namespace

Dispatcher::Dispatcher() {
  std::lock_guard lock(CurrentMutex());
  Dispatcher *expected = nullptr;
  [[maybe_unused]] const bool registered =
      currentDispatcher.compare_exchange_strong(expected, this);
  assert(registered && "a Dispatcher already exists - destroy the old App before making another");
}

Dispatcher::~Dispatcher() {
  std::lock_guard lock(CurrentMutex());
  currentDispatcher = nullptr;
}

bool Dispatcher::TryEnqueue(std::function<void()> action) {
  std::lock_guard lock(CurrentMutex());
  Dispatcher *dispatcher = currentDispatcher;
  if (!dispatcher) return false;
  dispatcher->Enqueue(std::move(action));
  return true;
}

Dispatcher &Dispatcher::Current() {
  Dispatcher *dispatcher = currentDispatcher;
  assert(dispatcher && "no Dispatcher - did the test create an App?");
  return *dispatcher;
}

bool Dispatcher::Exists() { return currentDispatcher != nullptr; }

void Dispatcher::Enqueue(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(action));
}

size_t Dispatcher::Drain() {
  assert(running_.empty() && "Dispatcher::Drain called from inside a dispatched action");
  {
    std::lock_guard lock(mutex_);
    running_.swap(queued_);
  }
  const size_t count = running_.size();
  for (auto &action : running_) {
    try {
      action();
    } catch (const std::exception &e) {
      Log::Exception(std::string("a main-thread action threw: ") + e.what());
    } catch (...) {
      Log::Exception("a main-thread action threw something that is not a std::exception");
    }
  }
  running_.clear();
  return count;
}

} // namespace engine
