#include "engine/core/log.h"
#include "engine/io/dispatcher.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::Dispatcher;

TEST(IoDispatcher, ActionsFromManyThreadsRunOnceEachOnTheMainThreadInPerThreadOrder) {
  constexpr int kThreads = 8, kActions = 10000;
  Dispatcher dispatcher;
  const auto mainThread = std::this_thread::get_id();
  // Touched only by the actions, so only on the draining thread: ThreadSanitizer objects if not.
  std::vector<std::vector<int>> seen(kThreads);
  bool allOnMain = true;
  std::atomic<int> producersDone = 0;

  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < kActions; ++i) {
        Dispatcher::Current().Enqueue([&, t, i] {
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          seen[t].push_back(i);
        });
      }
      ++producersDone;
    });
  }
  size_t ran = 0;
  // Drain while the producers are still queueing, as the game's frames do.
  while (producersDone < kThreads) ran += dispatcher.Drain();
  for (auto &producer : producers) producer.join();
  ran += dispatcher.Drain();

  EXPECT_EQ(ran, size_t{kThreads} * kActions);
  EXPECT_TRUE(allOnMain);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t{kActions}) << "thread " << t;
    for (int i = 0; i < kActions; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(IoDispatcher, AnActionQueuedWhileDrainingWaitsForTheNextDrain) {
  Dispatcher dispatcher;
  std::vector<int> order;
  dispatcher.Enqueue([&] {
    order.push_back(1);
    dispatcher.Enqueue([&] { order.push_back(3); });
  });
  dispatcher.Enqueue([&] { order.push_back(2); });

  EXPECT_EQ(dispatcher.Drain(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(dispatcher.Drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dispatcher.Drain(), 0u);
}

TEST(IoDispatcher, AThrowingActionIsLoggedAndTheOthersStillRun) {
  Dispatcher dispatcher;
  engine::LogCapture log;
  int ran = 0;
  dispatcher.Enqueue([&] { ++ran; });
  dispatcher.Enqueue([] { throw std::runtime_error("consent form exploded"); });
  dispatcher.Enqueue([] { throw 42; });
  dispatcher.Enqueue([&] { ++ran; });

  EXPECT_EQ(dispatcher.Drain(), 4u);
  EXPECT_EQ(ran, 2);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Exception);
  EXPECT_TRUE(log.Contains("consent form exploded"));
  EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Exception);
}

TEST(IoDispatcher, CurrentIsTheLiveDispatcherOnly) {
  EXPECT_FALSE(Dispatcher::Exists());
  {
    Dispatcher dispatcher;
    EXPECT_EQ(&Dispatcher::Current(), &dispatcher);
  }
  EXPECT_FALSE(Dispatcher::Exists());
}

// Work that outlives its App (a picture still rasterising at exit) hands its result over only
// while a dispatcher lives: a worker racing the App's end queues on the live one or on none,
// never on one being destroyed.
TEST(IoDispatcher, TryEnqueueQueuesOnTheLiveDispatcherOrDropsTheAction) {
  EXPECT_FALSE(Dispatcher::TryEnqueue([] { FAIL() << "ran without a dispatcher"; }));
  std::atomic<bool> stop = false;
  std::atomic<int> queued = 0;
  std::thread worker([&] {
    while (!stop)
      if (Dispatcher::TryEnqueue([] {})) ++queued;
  });
  for (int round = 0; round < 200; ++round) {
    Dispatcher dispatcher;
    dispatcher.Drain();
  }
  stop = true;
  worker.join();
  int ran = 0;
  {
    Dispatcher dispatcher;
    EXPECT_TRUE(Dispatcher::TryEnqueue([&ran] { ++ran; }));
    dispatcher.Drain();
  }
  EXPECT_EQ(ran, 1);
}
