/*
 * Checks that actions queued from several threads, or from within other actions, run on the thread
 * that calls Tick. The first test races producers against a ticking main thread; the second
 * follows order and exceptions on one thread.
 */
#include "engine/core/log.h"
#include "monetization/runtime/custom_dispatcher.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using Monetization::Runtime::CustomDispatcher;

TEST(RuntimeDispatcher, CallbacksFromManyThreadsRunOnceEachOnTheTickingThreadWhileOthersQueue) {
  constexpr int kThreads = 6, kActions = 5000;
  CustomDispatcher dispatcher;
  const auto mainThread = std::this_thread::get_id();
  // Touched only by the actions: ThreadSanitizer objects if one ran off the ticking thread.
  std::vector<std::vector<int>> seen(kThreads);
  bool allOnMain = true;
  int chained = 0;
  // Atomic because the producers write it while the main thread polls it; the plain variables
  // above are left to the actions.
  std::atomic<int> producersDone = 0;

  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < kActions; ++i) {
        // The indices are copied because the action may run after the loop has moved on.
        dispatcher.Enqueue([&, t, i] {
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          seen[t].push_back(i);
          // An action that queues another must neither deadlock nor lose it.
          if (i % 100 == 0) dispatcher.Enqueue([&] { ++chained; });
        });
      }
      ++producersDone;
    });
  }
  while (producersDone < kThreads) dispatcher.Tick();
  for (auto &producer : producers) producer.join();
  // The first tick runs what the producers queued last, the second the chained actions that this
  // tick may have added.
  dispatcher.Tick();
  dispatcher.Tick();

  EXPECT_TRUE(allOnMain);
  // Every hundredth action chains one more: 6 * 5000 / 100 = 300.
  EXPECT_EQ(chained, kThreads * kActions / 100);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t{kActions}) << "thread " << t;
    // Order is promised within one producer, not between producers.
    for (int i = 0; i < kActions; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(RuntimeDispatcher,
     AQueuedActionRunsAtTheNextTickAndAThrowingOneIsLoggedWithoutStoppingOthers) {
  CustomDispatcher dispatcher;
  engine::LogCapture log;
  std::vector<int> order;
  dispatcher.Enqueue([&] {
    order.push_back(1);
    // Queued while a tick is running, so it waits for the next one and 3 comes after 2.
    dispatcher.Enqueue([&] { order.push_back(3); });
  });
  // Placed between two good actions, so that 2 proves the tick went on after the exception.
  dispatcher.Enqueue([] { throw std::runtime_error("callback failed"); });
  dispatcher.Enqueue([&] { order.push_back(2); });

  dispatcher.Tick();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.Contains("[Dispatcher] Exception > Message : callback failed, StackTrace : "));
  dispatcher.Tick();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
