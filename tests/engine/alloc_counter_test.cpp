// The allocation counter's own checks (the counter is tests/support/alloc_counter.cpp).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "support/alloc_counter.h"

namespace {

// Keeps an allocation observable: the compiler may leave out a new-expression whose result is
// never used.
void Escape(const void *p) { asm volatile("" : : "g"(p) : "memory"); }

TEST(AllocCounter, CountsWhatTheArmingThreadAllocatesWhileArmed) {
  struct alignas(64) Wide {
    char bytes[64];
  };
  EXPECT_EQ(testsupport::CountAllocations([] {
              auto one = std::make_unique<int>(1);
              std::vector<int> many(100);
              auto wide = std::make_unique<Wide>();
              Escape(one.get());
              Escape(many.data());
              Escape(wide.get());
            }),
            3);
  EXPECT_EQ(testsupport::CountAllocations([] {}), 0);
  int *unseen = new int(2); // disarmed
  Escape(unseen);
  delete unseen;
  EXPECT_EQ(testsupport::DisarmAllocCounter(), 0);
}

TEST(AllocCounter, IgnoresOtherThreads) {
  std::atomic<int> stage = 0;
  std::thread worker([&] {
    while (stage.load() == 0) std::this_thread::yield();
    for (int i = 0; i < 50; ++i) {
      int *p = new int(i);
      Escape(p);
      delete p;
    }
    stage.store(2);
  });
  testsupport::ArmAllocCounter();
  stage.store(1);
  while (stage.load() != 2) std::this_thread::yield();
  EXPECT_EQ(testsupport::DisarmAllocCounter(), 0);
  worker.join();
}

} // namespace
