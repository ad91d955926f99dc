// A few threads for short pieces of work that would stall a frame on the main thread (rasterising
// pictures). Work is grouped: a JobGroup waits for its own jobs, and the waiting thread runs queued
// jobs itself meanwhile, so a group finishes even when every worker is busy elsewhere, and a pool
// of no threads runs everything on the thread that waits.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
  explicit WorkerPool(int threads);
  ~WorkerPool(); // runs what is still queued, then joins
  WorkerPool(const WorkerPool &) = delete;
  WorkerPool &operator=(const WorkerPool &) = delete;
  // The process's pool: one thread fewer than the machine has cores, at most seven.
  static WorkerPool &Shared();

  int threads() const { return static_cast<int>(threads_.size()); }
  // Any thread.
  void Submit(std::function<void()> job);
  // Runs one queued job on the calling thread; false when nothing was queued.
  bool RunOne();

private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// Jobs that one caller waits for together. Destroying a group waits for its jobs.
class JobGroup {
public:
  explicit JobGroup(WorkerPool &pool = WorkerPool::Shared()) : pool_(pool) {}
  ~JobGroup() { Wait(); }
  JobGroup(const JobGroup &) = delete;
  JobGroup &operator=(const JobGroup &) = delete;

  void Submit(std::function<void()> job);
  // Returns once every job submitted so far has finished.
  void Wait();

private:
  WorkerPool &pool_;
  std::mutex mutex_;
  std::condition_variable finished_;
  int pending_ = 0;
};

} // namespace engine
