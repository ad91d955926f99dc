/*
 * Checks the driver's two text inputs: the command script and the command-line flags. A script is
 * parsed as a whole by Load, which reports the first bad line, and then Run plays it by stepping
 * the app's frames. Flags are parsed into an options value, or into nothing when one is bad.
 */
#include "engine/core/time.h"
#include "engine/driver/options.h"
#include "engine/driver/script.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

TEST(ScriptTest, RejectsUnknownCommandsAndBadArgumentsWithTheirLineBeforeRunning) {
  struct Case {
    const char *script;
    const char *error;
  };
  const Case cases[] = {
      {"wait 1\n\n  jump 3\n", "script:3: unknown command 'jump'"},
      {"wait\n", "script:1: wait takes one argument: SECONDS"},
      {"# comment\nwait soon\n", "script:2: wait needs SECONDS from 0 to 3600, got 'soon'"},
      {"wait -1\n", "script:1: wait needs SECONDS from 0 to 3600, got '-1'"},
      // "wait inf" used to hang the run.
      {"wait inf\n", "script:1: wait needs SECONDS from 0 to 3600, got 'inf'"},
      {"wait nan\n", "script:1: wait needs SECONDS from 0 to 3600, got 'nan'"},
      {"wait 3601\n", "script:1: wait needs SECONDS from 0 to 3600, got '3601'"},
      {"quit now\n", "script:1: quit takes no argument"},
  };
  for (const Case &c : cases) {
    engine::ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.Load(c.script, &error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ScriptTest, WaitStepsTheFixedClockAndQuitStopsTheRest) {
  testsupport::TestApp run;
  engine::ScriptRunner runner;
  std::string error;
  ASSERT_TRUE(runner.Load("wait 0.5 # half a second\nwait 1\nquit\nwait 100\n", &error)) << error;
  ASSERT_TRUE(runner.Run(run.app(), &error)) << error;
  // 0.5 s and 1 s at 60 frames a second are 30 + 60 frames. If quit did not end the script, the
  // last wait would add 6000 more.
  EXPECT_EQ(engine::Time::frameCount(), 90);
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.5, 1e-9);
}

TEST(DriverOptionsTest, ParsesTheDriverFlagsAndRejectsBadOnes) {
  std::string error;
  auto ok = engine::ParseDriverOptions({"--headless", "--data-dir", "D", "--seed", "42", "--script",
                                        "S", "--trace", "T", "--scene", "EngineTest"},
                                       &error);
  ASSERT_TRUE(ok) << error;
  EXPECT_TRUE(ok->headless);
  // Relative paths are the caller's, fixed before the run starts.
  const std::filesystem::path here = std::filesystem::current_path();
  EXPECT_EQ(ok->dataDir, (here / "D").string());
  EXPECT_EQ(ok->seed, 42u);
  EXPECT_EQ(ok->scriptPath, (here / "S").string());
  EXPECT_EQ(ok->tracePath, (here / "T").string());
  // The scene is a name and not a path, so it comes through unchanged.
  EXPECT_EQ(ok->startScene, "EngineTest");

  // In turn: a seed that is not a number, a flag without its value, an unknown flag, an empty
  // path, and another missing value.
  const std::vector<std::vector<std::string>> bad = {
      {"--seed", "x1"}, {"--script"}, {"--fly"}, {"--data-dir", ""}, {"--scene"}};
  for (const auto &args : bad) EXPECT_FALSE(engine::ParseDriverOptions(args, &error)) << args[0];
}
