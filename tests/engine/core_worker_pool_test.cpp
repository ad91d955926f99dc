#include "engine/core/worker_pool.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

// Every job of a group has run, and its writes are visible, once Wait returns: with no workers
// (the waiting thread runs them all), one, or several.
TEST(WorkerPool, AGroupsJobsHaveAllRunWhenItsWaitReturns) {
  for (const int threads : {0, 1, 4}) {
    engine::WorkerPool pool(threads);
    std::vector<int> slots(200, 0);
    {
      engine::JobGroup group(pool);
      for (size_t i = 0; i < slots.size(); ++i)
        group.Submit([&slots, i] { slots[i] = int(i) + 1; });
      group.Wait();
    }
    for (size_t i = 0; i < slots.size(); ++i) ASSERT_EQ(slots[i], int(i) + 1) << threads;
  }
}

// A group waited for while every worker is held by other work still finishes: the waiting thread
// runs its jobs itself instead of waiting for a worker forever.
TEST(WorkerPool, AGroupFinishesWhileEveryWorkerIsBusyElsewhere) {
  engine::WorkerPool pool(1);
  std::mutex mutex;
  std::condition_variable changed;
  bool holding = false, release = false;
  pool.Submit([&] {
    std::unique_lock lock(mutex);
    holding = true;
    changed.notify_all();
    changed.wait(lock, [&] { return release; });
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return holding; });
  }
  std::atomic<int> ran = 0;
  {
    engine::JobGroup group(pool);
    for (int i = 0; i < 5; ++i) group.Submit([&ran] { ++ran; });
  }
  EXPECT_EQ(ran, 5);
  std::lock_guard lock(mutex);
  release = true;
  changed.notify_all();
}
