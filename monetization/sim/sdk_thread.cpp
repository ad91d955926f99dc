/*
 * One worker thread runs posted callbacks one at a time, in the order they came. `Post` and `Run`
 * share the queue and the busy flag under one mutex, and a single condition signals both new and
 * finished work.
 */
#include "monetization/sim/sdk_thread.h"

#include "monetization/runtime/custom_dispatcher.h"

#include <atomic>
#include <cassert>

namespace Monetization::Runtime::Sim {

namespace {
std::atomic<bool> synchronousHandOff = true;
}

void SdkThread::SetSynchronousHandOff(bool waits) { synchronousHandOff = waits; }

SdkThread::SdkThread() : thread_([this] { Run(); }) {
  // Made first, so it is destroyed after every SDK: work finishing at exit still has a queue.
  ThreadDispatcher::Instance();
}

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SdkThread::Post(std::function<void()> work) {
  assert(std::this_thread::get_id() != thread_.get_id() && "an SDK posting to its own thread");
  std::unique_lock lock(mutex_);
  work_.push_back(std::move(work));
  changed_.notify_all();
  // Also waits for the callback to finish, so a callback must not itself wait for the posting
  // thread.
  if (synchronousHandOff) changed_.wait(lock, [this] { return work_.empty() && !busy_; });
}

void SdkThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !work_.empty(); });
    // An empty queue here means stopping, so work already queued still runs before the thread
    // ends.
    if (work_.empty()) return;
    auto work = std::move(work_.front());
    work_.pop_front();
    // Set before unlocking, or a waiting poster could see the empty queue and return while the
    // callback still runs.
    busy_ = true;
    lock.unlock();
    work();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

} // namespace Monetization::Runtime::Sim
