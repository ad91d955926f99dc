#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/sim/sdk_thread.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using Monetization::Runtime::CustomDispatcher;
using Monetization::Runtime::Sim::SdkThread;

TEST(SdkThread, CallbacksRunOnTheSdkThreadAndReachTheMainThreadOnlyThroughTheDispatcher) {
  for (const bool waits : {true, false}) {
    SdkThread::SetSynchronousHandOff(waits);
    CustomDispatcher dispatcher;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> delivered; // main thread only: ThreadSanitizer objects otherwise
    std::atomic<int> offMain = 0;
    {
      SdkThread sdk;
      for (int i = 0; i < 200; ++i) {
        sdk.Post([&, i] {
          offMain += std::this_thread::get_id() != mainThread;
          dispatcher.Enqueue([&, i] { delivered.push_back(i); });
        });
        dispatcher.Tick();
      }
    } // the SDK finishes what was posted
    dispatcher.Tick();
    EXPECT_EQ(offMain, 200) << "waits " << waits;
    ASSERT_EQ(delivered.size(), 200u) << "waits " << waits;
    for (int i = 0; i < 200; ++i) ASSERT_EQ(delivered[i], i);
    if (waits) {
      // Handed off before Post returned: each callback is queued for the very next tick.
      SdkThread sdk;
      int ran = 0;
      sdk.Post([&] { dispatcher.Enqueue([&] { ++ran; }); });
      dispatcher.Tick();
      EXPECT_EQ(ran, 1);
    }
  }
  SdkThread::SetSynchronousHandOff(true);
}
