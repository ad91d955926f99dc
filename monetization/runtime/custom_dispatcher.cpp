/*
 * Hands actions from other threads to the ticking thread by swapping two vectors under a mutex.
 * The atomic flag mirrors whether the queue is empty and is written only with the lock held, so
 * the two cannot drift apart.
 */
#include "monetization/runtime/custom_dispatcher.h"

#include "monetization/runtime/message.h"

#include <cassert>
#include <exception>
#include <stdexcept>

namespace Monetization::Runtime {

void CustomDispatcher::Enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  adEventsQueue.push_back(std::move(action));
  adEventsQueueEmpty.store(false, std::memory_order_release);
}

void CustomDispatcher::Report(const std::exception &exception) {
  Message::LogException(Tag::Dispatcher, exception);
  if (reportException_) reportException_(exception.what());
}

void CustomDispatcher::Tick() {
  // Missing an Enqueue that happens at this moment costs one tick, since the flag stays false
  // until a drain.
  if (adEventsQueueEmpty.load(std::memory_order_acquire)) return;
  assert(running_.empty() && "CustomDispatcher::Tick called from inside a dispatched action");
  {
    std::lock_guard lock(mutex_);
    running_.swap(adEventsQueue);
    // Cleared under the lock: an Enqueue after this point sets it again.
    adEventsQueueEmpty.store(true, std::memory_order_release);
  }
  for (auto &action : running_) {
    try {
      action();
    } catch (const std::exception &e) {
      Report(e);
    } catch (...) {
      Report(std::runtime_error("not a std::exception"));
    }
  }
  // Must be empty before the next swap, or finished actions would return to the queue and run
  // again.
  running_.clear();
}

void CustomDispatcher::Clear() {
  std::lock_guard lock(mutex_);
  adEventsQueue.clear();
  adEventsQueueEmpty.store(true, std::memory_order_release);
}

CustomDispatcher &ThreadDispatcher::Instance() {
  static CustomDispatcher dispatcher;
  return dispatcher;
}

} // namespace Monetization::Runtime
