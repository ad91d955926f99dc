#include "engine/core/worker_pool.h"

#include <algorithm>
#include <utility>

namespace engine {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread &t : threads_) t.join();
  while (RunOne()) {
  }
}

WorkerPool &WorkerPool::Shared() {
  static WorkerPool pool(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7));
  return pool;
}

void WorkerPool::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

bool WorkerPool::RunOne() {
  std::function<void()> job;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return false;
    job = std::move(queue_.front());
    queue_.pop_front();
  }
  job();
  return true;
}

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();
  }
}

void JobGroup::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    ++pending_;
  }
  pool_.Submit([this, job = std::move(job)] {
    job();
    std::lock_guard lock(mutex_);
    // Notified under the lock: the waiter may destroy the group as soon as it sees zero.
    if (--pending_ == 0) finished_.notify_all();
  });
}

void JobGroup::Wait() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (pending_ == 0) return;
    }
    if (pool_.RunOne()) continue;
    // Nothing left to help with: the group's last jobs are running on workers.
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return pending_ == 0; });
    return;
  }
}

} // namespace engine
