#include "engine/core/worker_pool.h"
#include "support/alloc_counter.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

// Every job of a group has run, and its writes are visible, once Wait returns: with no workers
// (the waiting thread runs them all), one, or several; submitted one by one or as a ForEach.
TEST(WorkerPool, AGroupsJobsHaveAllRunWhenItsWaitReturns) {
  for (const int threads : {0, 1, 4}) {
    engine::WorkerPool pool(threads);
    std::vector<int> slots(200, 0);
    {
      engine::JobGroup group(pool);
      for (size_t i = 0; i < slots.size(); i += 2)
        group.Submit([&slots, i] { slots[i] = int(i) + 1; });
      auto odd = [&slots](int k) { slots[size_t(2 * k + 1)] = 2 * k + 2; };
      group.ForEach(int(slots.size() / 2), odd);
    }
    for (size_t i = 0; i < slots.size(); ++i) ASSERT_EQ(slots[i], int(i) + 1) << threads;
  }
}

// A ForEach, as a screenshot or a backdrop's bands run every time, allocates nothing once the
// pool's queue has had room for that many jobs.
TEST(WorkerPool, AForEachAllocatesNothingOnceTheQueueHasRoom) {
  engine::WorkerPool pool(2);
  std::vector<int> slots(8, 0);
  auto work = [&slots](int i) { slots[size_t(i)] += 1; };
  engine::JobGroup(pool).ForEach(8, work);
  EXPECT_EQ(testsupport::CountAllocations([&] { engine::JobGroup(pool).ForEach(8, work); }), 0);
  EXPECT_EQ(slots, std::vector<int>(8, 2));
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
