/*
 * Checks how coroutines and delayed calls are started, resumed and stopped by the app's frame
 * loop. Runner's routines append a line to its step list as they pass each point, so a test starts
 * them, steps a number of frames and compares the list or the scheduler's running count. A started
 * routine runs at once up to its first wait, and later parts run from within a frame. The clock
 * moves 1/60 s a frame, which is what the frame counts in the tests are built on.
 */
#include "engine/core/block_pool.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/alloc_counter.h"
#include "support/test_app.h"

#include <algorithm>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::Routine;
using Steps = std::vector<std::string>;

namespace {

class Runner : public engine::Behaviour<Runner> {
public:
  Steps steps;
  bool flag = false;

  // Passes through each kind of wait in turn and records the frame number after the timed ones, so
  // a resume that is one frame early or late shows in the text.
  Routine Waits() {
    steps.push_back("begin");
    co_await engine::WaitFrame();
    steps.push_back("frame " + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitSeconds(0.5f);
    steps.push_back("half " + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitUntil([this] { return flag; });
    steps.push_back("flag");
    co_await Child();
    steps.push_back("after child " + std::to_string(engine::Time::frameCount()));
  }
  Routine Child() {
    steps.push_back("child");
    co_await engine::WaitFrame();
    steps.push_back("child done");
  }
  // Ticks before it waits, so starting it already adds one tick and each later frame adds one
  // more.
  Routine Forever() {
    for (;;) {
      steps.push_back("tick");
      co_await engine::WaitFrame();
    }
  }
  Routine RealTime() {
    co_await engine::WaitRealSeconds(0.25f);
    steps.push_back("real");
  }
  Routine Throws() {
    // Waits first, so that the exception comes out while the scheduler resumes the routine and not
    // inside StartCoroutine.
    co_await engine::WaitFrame();
    throw std::runtime_error("boom");
  }
  // A frame later: starts `count` routines (the scheduler's list grows mid-pass) and stops one.
  Routine StartsAndStops(int count, const engine::RoutineHandle *victim) {
    // The handle is read through the pointer only after this wait, which lets the caller fill it
    // in after starting this routine. The pointed-to handle must outlive that frame.
    co_await engine::WaitFrame();
    for (int i = 0; i < count; ++i) StartCoroutine(Forever());
    StopCoroutine(*victim);
    steps.push_back("spawned");
  }
  // Records no steps, because a growing step list would allocate and spoil the allocation count.
  Routine Quiet() {
    co_await engine::WaitFrame();
    co_await QuietChild();
  }
  Routine QuietChild() { co_await engine::WaitFrame(); }
  Routine StopsItself() {
    steps.push_back("before");
    // The routine is still executing here, so it carries on to the next wait and is not resumed
    // from it.
    StopAllCoroutines();
    co_await engine::WaitFrame();
    steps.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
protected:
  testsupport::TestApp run;
  // Built after the app, which must exist before objects are created.
  Runner *runner = GameObject::Create("runner")->AddComponent<Runner>();
};

} // namespace

TEST_F(RoutineTest, WaitsResumeInOrderAtTheRightFrames) {
  runner->StartCoroutine(runner->Waits());
  EXPECT_EQ(runner->steps, (Steps{"begin"})) << "runs at once up to its first wait";
  run.Frame(); // frame 1
  EXPECT_EQ(runner->steps.back(), "frame 1");
  run.Frames(29); // frames 2..30: time reaches 0.5 s at frame 31
  EXPECT_EQ(runner->steps.size(), 2u);
  run.Frame();
  EXPECT_EQ(runner->steps.back(), "half 31");
  // Frames 32 to 36 pass with the flag still false, so the condition has to be asked again each
  // frame.
  run.Frames(5);
  EXPECT_EQ(runner->steps.size(), 3u);
  runner->flag = true;
  run.Frame(); // 37: flag, child starts at once
  EXPECT_EQ(runner->steps, (Steps{"begin", "frame 1", "half 31", "flag", "child"}));
  run.Frame(); // 38: child finishes and the parent continues in the same frame
  EXPECT_EQ(runner->steps.back(), "after child 38");
  EXPECT_EQ(run.world().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsPauseWithTimeScaleButRealWaitsDoNot) {
  runner->StartCoroutine(runner->RealTime());
  engine::Time::SetTimeScale(0);
  // The runner is passed as a parameter because parameters are copied into the coroutine's frame.
  // A capture would live in the temporary lambda, which is gone before the routine resumes.
  runner->StartCoroutine([](Runner *r) -> Routine {
    co_await engine::WaitSeconds(0.1f);
    r->steps.push_back("scaled");
  }(runner));
  // Thirty frames are 0.5 s of real time, past the 0.25 s wait, while scaled time stands still.
  run.Frames(30);
  EXPECT_EQ(runner->steps, (Steps{"real"}));
  engine::Time::SetTimeScale(1);
  // Ten frames at normal speed are about 0.17 s, enough for the 0.1 s wait.
  run.Frames(10);
  EXPECT_EQ(runner->steps, (Steps{"real", "scaled"}));
}

TEST_F(RoutineTest, RoutinesStopWhenTheOwnerIsDisabledOrDestroyed) {
  runner->StartCoroutine(runner->Forever());
  run.Frame();
  runner->gameObject()->SetActive(false);
  run.Frames(3);
  // One tick from the start and one from the first frame; the three disabled frames add none.
  EXPECT_EQ(runner->steps.size(), 2u);
  runner->gameObject()->SetActive(true);
  run.Frames(3);
  EXPECT_EQ(runner->steps.size(), 2u) << "a stopped routine does not come back";

  runner->StartCoroutine(runner->Forever());
  engine::Destroy(runner->gameObject());
  run.Frames(3);
  EXPECT_EQ(run.world().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndFromInsideTheRoutineItself) {
  auto handle = runner->StartCoroutine(runner->Forever());
  EXPECT_TRUE(run.world().routines().IsRunning(handle));
  runner->StopCoroutine(handle);
  EXPECT_FALSE(run.world().routines().IsRunning(handle));
  // Drops the tick that Forever recorded when it was started.
  runner->steps.clear();
  runner->StartCoroutine(runner->StopsItself());
  run.Frames(2);
  EXPECT_EQ(runner->steps, (Steps{"before"}));
}

TEST_F(RoutineTest, RoutinesStartedAndStoppedByAnotherMidFrameKeepEveryHandleRight) {
  // Counts only the ticks, since the spawner adds a line of its own to the same list.
  auto ticks = [&] { return std::count(runner->steps.begin(), runner->steps.end(), "tick"); };
  auto &routines = run.world().routines();
  const auto first = runner->StartCoroutine(runner->Forever());
  engine::RoutineHandle victim;
  const auto spawner = runner->StartCoroutine(runner->StartsAndStops(20, &victim));
  // Started after the spawner, so its turn comes later in the pass and it can be stopped before it
  // ticks.
  victim = runner->StartCoroutine(runner->Forever());
  EXPECT_EQ(ticks(), 2);
  run.Frame();
  // `first` ticks, the spawner starts twenty (each ticks at once) and stops the victim before
  // its turn in the same pass.
  EXPECT_EQ(ticks(), 2 + 1 + 20);
  EXPECT_FALSE(routines.IsRunning(victim));
  EXPECT_FALSE(routines.IsRunning(spawner)) << "it finished";
  // The first routine and the twenty new ones. The new ones ticked on starting and must not get a
  // second turn in the same pass.
  EXPECT_EQ(routines.runningCount(), 21u);
  run.Frame(); // the ended ones are gone from the list now; handles still find their routines
  EXPECT_EQ(ticks(), 2 + 1 + 20 + 21);
  EXPECT_TRUE(routines.IsRunning(first));
  runner->StopCoroutine(first);
  EXPECT_FALSE(routines.IsRunning(first));
  EXPECT_EQ(routines.runningCount(), 20u);
}

TEST_F(RoutineTest, AnExceptionStopsOnlyThatRoutineAndIsLogged) {
  engine::LogCapture log;
  runner->StartCoroutine(runner->Throws());
  runner->StartCoroutine(runner->Forever());
  run.Frames(3);
  EXPECT_TRUE(log.Contains("boom"));
  // Only Forever is left; the routine that threw no longer counts as running.
  EXPECT_EQ(run.world().routines().runningCount(), 1u);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
  runner->StartCoroutine([](Runner *r) -> Routine {
    const auto frame = engine::Time::frameCount();
    co_await engine::WaitFrame();
    co_await engine::WaitEndOfFrame();
    r->steps.push_back(engine::Time::frameCount() == frame + 1 ? "same" : "late");
  }(runner));
  // A single frame is enough. If the second wait slipped to the next frame, the list would still
  // be empty here.
  run.Frame();
  EXPECT_EQ(runner->steps, (Steps{"same"}));
}

TEST_F(RoutineTest, InactiveComponentCannotStartARoutine) {
  engine::LogCapture log;
  runner->gameObject()->SetActive(false);
  EXPECT_FALSE(runner->StartCoroutine(runner->Forever()));
  EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, DelayedCallsFireOnceByNameAndCanBeCancelledBeforeTheyFire) {
  int menu = 0, ticks = 0, cancelled = 0;
  runner->Invoke("LoadMainMenu", 0.5f, [&] { ++menu; });
  runner->Invoke("Cancelled", 0.2f, [&] { ++cancelled; });
  runner->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++ticks; });
  EXPECT_TRUE(runner->IsInvoking("LoadMainMenu"));
  runner->CancelInvoke("Cancelled");
  EXPECT_FALSE(runner->IsInvoking("Cancelled"));
  // 29 frames are about 0.483 s, just short of the 0.5 s call but well past the 0.2 s of the
  // cancelled one.
  run.Frames(29);
  EXPECT_EQ(menu, 0);
  run.Frames(2);
  EXPECT_EQ(menu, 1);
  EXPECT_FALSE(runner->IsInvoking("LoadMainMenu"));
  EXPECT_EQ(cancelled, 0);
  // After 31 frames, about 0.517 s, the calls due at 0.1, 0.2, 0.3, 0.4 and 0.5 s have been made.
  EXPECT_EQ(ticks, 5);
  runner->SetEnabled(false);
  // Reaches about 0.617 s, so the tick due at 0.6 s falls while the component is disabled.
  run.Frames(6);
  EXPECT_EQ(ticks, 6) << "delayed calls go on while the component is disabled";
  engine::Destroy(runner->gameObject());
  // Runs past 0.8 s, so ticks due at 0.7 and 0.8 s would show if the calls outlived their
  // component.
  run.Frames(12);
  EXPECT_EQ(ticks, 6) << "and end with it";
}

TEST_F(RoutineTest, ARoutineStartedAgainTakesTheFramesOfOnesThatEnded) {
  if (!engine::block_pool::kPooled) GTEST_SKIP() << "frames are not pooled under AddressSanitizer";
  const auto round = [&] {
    runner->StartCoroutine(runner->Quiet());
    run.Frames(4);
  };
  // The first round may allocate and leaves its freed frames in the pool. The second must manage
  // with those. Both routines end on the second of the four frames.
  round();
  EXPECT_EQ(testsupport::CountAllocations(round), 0) << "the routine and its sub-routine";
}
