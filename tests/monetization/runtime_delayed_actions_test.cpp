/*
 * Checks that delayed actions wait in real time, run in order of their delay and may add further
 * actions. Tick in the helper is what fires them, so nothing happens between frames unless the
 * test asks for it.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Monetization::Runtime::PerformantParallelActions;

namespace {
void Tick(testsupport::TestApp &run, PerformantParallelActions &actions, int frames) {
  // The frame comes first, so the clock has already moved when the actions compare their delays.
  for (int i = 0; i < frames; ++i) {
    run.Frame();
    actions.Tick();
  }
}
} // namespace

TEST(RuntimeDelayedActions, FireOnRealTimeWhileTheGameClockIsStopped) {
  testsupport::TestApp run;
  engine::LogCapture log;
  PerformantParallelActions actions;
  engine::Time::SetTimeScale(0);
  std::vector<std::string> fired;
  actions.AddAction([&] { fired.push_back("consent"); }, 1.0f, "Start Consent");
  actions.AddAction([&] { fired.push_back("quiet"); }, 0.5f, "");
  // An empty function must be dropped on adding; its short delay would otherwise make it the first
  // to fire.
  actions.AddAction({}, 0.1f, "Nothing");

  // With frames of a sixtieth of a second, 29 frames are 0.48 s and 31 are 0.52 s, on either side
  // of the 0.5 s delay; 61 frames pass the full second.
  Tick(run, actions, 29);
  EXPECT_TRUE(fired.empty());
  Tick(run, actions, 2);
  EXPECT_EQ(fired, (std::vector<std::string>{"quiet"}));
  Tick(run, actions, 30);
  EXPECT_EQ(fired, (std::vector<std::string>{"quiet", "consent"}));
  EXPECT_EQ(engine::Time::time(), 0) << "the game clock never moved";
  EXPECT_EQ(actions.count(), 0u);

  EXPECT_TRUE(log.Contains("[SDK] Added action 'Start Consent' to be invoked after 1s delay"));
  EXPECT_TRUE(log.Contains("[SDK] Invoking action 'Start Consent', Elapsed 1000 milliseconds"));
  EXPECT_EQ(log.Count("Nothing"), 0) << "a missing action is ignored";
  EXPECT_EQ(log.lines().size(), 2u) << "an unnamed action logs nothing";
  // The time scale is static, so it is set back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST(RuntimeDelayedActions, AnActionMayAddAnotherThatWaitsItsOwnDelay) {
  testsupport::TestApp run;
  PerformantParallelActions actions;
  int second = 0;
  // Both delays are zero, so the tick between the two runs comes from the walk and not from
  // waiting.
  actions.AddAction([&] { actions.AddAction([&] { ++second; }, 0, ""); }, 0, "");
  Tick(run, actions, 1);
  EXPECT_EQ(second, 0) << "added during the walk: looked at on the next tick";
  Tick(run, actions, 1);
  EXPECT_EQ(second, 1);
}
