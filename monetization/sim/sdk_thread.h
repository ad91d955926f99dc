// The thread a simulated SDK calls back on. Each stand-in owns one; its work runs there, in the
// order posted, and reaches the game only through the runtime's dispatcher.
//
// On a fixed-step clock (tests, the headless driver) Post waits until the work is done, so its
// callback is queued before the next frame and a run replays frame for frame; with a player
// at the window the SDK runs free.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Monetization::Runtime::Sim {

class SdkThread {
public:
  SdkThread();
  ~SdkThread(); // finishes what was posted, then joins
  SdkThread(const SdkThread &) = delete;
  SdkThread &operator=(const SdkThread &) = delete;

  // Any thread except this one. The work must not wait for the main thread.
  void Post(std::function<void()> work);

  // Whether Post waits for its work: set from the clock when the runtime starts.
  static void SetSynchronousHandOff(bool waits);

private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> work_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

} // namespace Monetization::Runtime::Sim
