// A few threads for short pieces of work that would stall a frame on the main thread (rasterising
// pictures, encoding screenshots). Work is grouped: a JobGroup waits for its own jobs, and the
// waiting thread runs queued jobs itself meanwhile, so a group finishes even when every worker is
// busy elsewhere, and a pool of no threads runs everything on the thread that waits.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class JobGroup;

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
  friend class JobGroup;
  // A job is a function, or a plain call with a context and an index (which allocates nothing),
  // perhaps counted by a group.
  struct Item {
    std::function<void()> job;
    void (*call)(void *context, int index) = nullptr;
    void *context = nullptr;
    int index = 0;
    JobGroup *group = nullptr;
  };
  void Enqueue(Item item);
  bool Take(Item &item); // with the lock held
  static void Run(Item &item);
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  // A ring that keeps its room, so that queuing in a steady frame allocates nothing.
  std::vector<Item> ring_;
  size_t head_ = 0, queued_ = 0;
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
  // Runs work(0) ... work(count - 1) on the pool and waits for them; allocates nothing.
  template <class F> void ForEach(int count, F &work) {
    for (int i = 0; i < count; ++i)
      Add({{}, [](void *w, int index) { (*static_cast<F *>(w))(index); }, &work, i, this});
    Wait();
  }
  // Returns once every job submitted so far has finished.
  void Wait();

private:
  friend class WorkerPool;
  void Add(WorkerPool::Item item);
  void Finished();

  WorkerPool &pool_;
  std::mutex mutex_;
  std::condition_variable finished_;
  int pending_ = 0;
};

} // namespace engine
