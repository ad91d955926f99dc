/*
 * Queues jobs in a mutex-guarded ring and runs them on worker threads or on a thread that helps
 * out. Submit and JobGroup::Add both end in Enqueue; Work and RunOne take items out under the lock
 * and run them outside it. A job's group is told last, through Finished, which lets Wait return.
 */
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
  // With no threads nobody has drained the queue, so what is left runs here.
  while (RunOne()) {
  }
}

WorkerPool &WorkerPool::Shared() {
  static WorkerPool pool(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7));
  return pool;
}

void WorkerPool::Submit(std::function<void()> job) { Enqueue({std::move(job)}); }

void WorkerPool::Enqueue(Item item) {
  {
    std::lock_guard lock(mutex_);
    if (queued_ == ring_.size()) {
      std::vector<Item> wider(std::max<size_t>(16, ring_.size() * 2));
      // Unrolls the ring so the oldest item lands at 0: a full ring of 16 with head_ 5 is copied
      // from slots 5 to 15, then 0 to 4.
      for (size_t i = 0; i < queued_; ++i) wider[i] = std::move(ring_[(head_ + i) % ring_.size()]);
      ring_ = std::move(wider);
      head_ = 0;
    }
    ring_[(head_ + queued_) % ring_.size()] = std::move(item);
    ++queued_;
  }
  wake_.notify_one();
}

bool WorkerPool::Take(Item &item) {
  if (queued_ == 0) return false;
  item = std::move(ring_[head_]);
  // Clears the slot so that it keeps no hold on what the job captured.
  ring_[head_] = Item{};
  head_ = (head_ + 1) % ring_.size();
  --queued_;
  return true;
}

void WorkerPool::Run(Item &item) {
  if (item.call)
    item.call(item.context, item.index);
  else
    item.job();
  if (item.group) item.group->Finished();
}

bool WorkerPool::RunOne() {
  Item item;
  {
    std::lock_guard lock(mutex_);
    if (!Take(item)) return false;
  }
  Run(item);
  return true;
}

void WorkerPool::Work() {
  for (;;) {
    Item item;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || queued_ > 0; });
      // Take fails here only when stopping with an empty queue, so workers finish queued jobs
      // before they exit.
      if (!Take(item)) return;
    }
    Run(item);
  }
}

void JobGroup::Submit(std::function<void()> job) { Add({std::move(job)}); }

void JobGroup::Add(WorkerPool::Item item) {
  {
    std::lock_guard lock(mutex_);
    // Counted before queuing, or a fast worker could finish the job before it was counted.
    ++pending_;
  }
  item.group = this;
  pool_.Enqueue(std::move(item));
}

void JobGroup::Finished() {
  std::lock_guard lock(mutex_);
  // Notified under the lock: the waiter may destroy the group as soon as it sees zero.
  if (--pending_ == 0) finished_.notify_all();
}

void JobGroup::Wait() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (pending_ == 0) return;
    }
    // The job run here may belong to another group, so pending_ is checked again after each one.
    if (pool_.RunOne()) continue;
    // Nothing left to help with: the group's last jobs are running on workers.
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return pending_ == 0; });
    return;
  }
}

} // namespace engine
