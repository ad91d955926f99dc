// The driver's commands: hostile numbers and outputs are refused before the run, @NAME reaches
// only what the player sees, and wait-for steps until its target shows.
#include "engine/core/time.h"
#include "engine/driver/commands.h"
#include "engine/driver/script.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace {

struct RefusedCase {
  const char *name;
  // Owns its text, because the output cases join it from temporary path strings that a plain
  // pointer would outlive.
  std::string script;
  const char *error; // a part of the message
};
void PrintTo(const RefusedCase &c, std::ostream *out) { *out << c.name; }

// Only used to build paths: the tests that take it load scripts and never run them, so nothing is
// written there. The analytics case reaches it through "..", which must be refused just like the
// direct spelling.
const std::filesystem::path kDataDir = "/tmp/stickerbook-driver-test-data";

class DriverRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(DriverRefuses, BeforeAnythingRunsNamingTheLine) {
  engine::ScriptRunner runner;
  engine::RegisterDriverCommands(runner, {.screenshot = {}, .dataDir = kDataDir});
  std::string error;
  EXPECT_FALSE(runner.Load("wait 1\n" + GetParam().script + "\nquit\n", &error));
  // A search that may only match at position 0, which makes this a test for the prefix.
  EXPECT_EQ(error.rfind("script:2: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// For hitch, nan, inf and -1 get the usage message, while 61, a proper number that is too large,
// gets the limit. A pair of coordinates does for tap or drag, but wait-for insists on a name.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DriverRefuses,
    ::testing::Values(
        // "hitch nan" reached a heap overflow in the animation tracks.
        RefusedCase{"hitch_nan", "hitch nan", "hitch takes one argument"},
        RefusedCase{"hitch_inf", "hitch inf", "hitch takes one argument"},
        RefusedCase{"hitch_negative", "hitch -1", "hitch takes one argument"},
        RefusedCase{"hitch_too_long", "hitch 61", "at most 60"},
        RefusedCase{"drag_inf", "drag 1 2 3 4 inf", "SECONDS from 0 to 3600"},
        RefusedCase{"drag_nan_point", "drag nan 2 3 4 1", "two TARGETs"},
        RefusedCase{"tap_huge", "tap 1e300 5", "a TARGET"},
        RefusedCase{"wait_for_no_seconds", "wait-for @Panel", "wait-for needs @NAME and SECONDS"},
        RefusedCase{"wait_for_point", "wait-for 1 2 3", "wait-for needs @NAME and SECONDS"},
        RefusedCase{"wait_for_forever", "wait-for @Panel inf", "SECONDS from 0 to 3600"}),
    [](const auto &info) { return std::string(info.param.name); });

// `--trace DATA/prefs.json` once emptied the player's preferences; the script's outputs are
// held to the same rule.
INSTANTIATE_TEST_SUITE_P(
    Outputs, DriverRefuses,
    ::testing::Values(
        RefusedCase{"screenshot_prefs", "screenshot " + (kDataDir / "prefs.json").string(),
                    "a file the game keeps"},
        RefusedCase{"dump_over_book", "dump-tree " + (kDataDir / "StoryBookData_0.json").string(),
                    "a file the game keeps"},
        RefusedCase{"screenshot_analytics",
                    "screenshot " +
                        (kDataDir / ".." / kDataDir.filename() / "analytics.jsonl").string(),
                    "a file the game keeps"}),
    [](const auto &info) { return std::string(info.param.name); });

// Same directory as the refused cases but other file names, so the rule protects particular files
// and not the whole folder.
TEST(DriverOutputs, FilesBesideTheGamesOwnAreAllowed) {
  engine::ScriptRunner runner;
  engine::RegisterDriverCommands(runner, {.screenshot = {}, .dataDir = kDataDir});
  std::string error;
  EXPECT_TRUE(runner.Load("screenshot " + (kDataDir / "shot.png").string() + "\ndump-tree " +
                              (kDataDir / "tree.txt").string() + "\n",
                          &error))
      << error;
}

class DriverTargets : public ::testing::Test {
protected:
  std::optional<engine::Vec2> Resolve(const std::string &name) {
    return engine::ResolveTarget({"@" + name}, 0, &error);
  }
  // Each call makes a new runner on the same app, so game time carries on from one script to the
  // next. The script runs only if it loaded, and the error comes from whichever step failed.
  bool Run(const std::string &script) {
    engine::ScriptRunner runner;
    engine::RegisterDriverCommands(runner, {});
    return runner.Load(script, &error) && runner.Run(ui.app.app(), &error);
  }
  testsupport::UiRun ui;
  std::string error;
};

TEST_F(DriverTargets, AnObjectUnderAHiddenCanvasOrAFadedGroupIsNoTarget) {
  // The privacy panel hides by disabling its canvas; its buttons stayed tappable in every scene.
  engine::GameObject *panel = engine::ui::CreateCanvas("Panel");
  ui.Box("AcceptButton", {0, 0}, {100, 100}, panel);
  engine::GameObject *faded = ui.Box("Faded", {0, 0}, {300, 300});
  ui.Box("Inside", {0, 0}, {100, 100}, faded);
  ui.app.Frame();
  // Both targets must resolve first; otherwise the failures below could have a cause other than
  // the hiding.
  ASSERT_TRUE(Resolve("AcceptButton"));
  ASSERT_TRUE(Resolve("Inside"));

  panel->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
  // The alpha is set on the parent, so the check on Inside shows that fading reaches the objects
  // below it.
  faded->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
  ui.app.Frame();
  EXPECT_FALSE(Resolve("AcceptButton"));
  // Has to come before the next Resolve, which writes to the same error string.
  EXPECT_NE(error.find("no active, visible object named 'AcceptButton'"), std::string::npos);
  EXPECT_FALSE(Resolve("Inside"));
}

TEST_F(DriverTargets, WaitForStepsUntilTheTargetShowsOrStopsNamingTheLine) {
  engine::GameObject *later = ui.Box("Later", {0, 0}, {100, 100});
  later->SetActive(false);
  // Shows the box 0.5 s from now. The call is registered on the canvas's component, since the box
  // itself is inactive.
  ui.app.world().invokes().Add(ui.canvas->GetComponent<engine::ui::Canvas>(), "Show", 0.5f, -1,
                               [later] { later->SetActive(true); });

  // Gives up at 0.25 s, before the box appears at 0.5 s.
  EXPECT_FALSE(Run("wait-for @Later 0.25\n"));
  EXPECT_EQ(error.rfind("script:1: @Later did not show within 0.25 s", 0), 0u) << error;
  EXPECT_NEAR(engine::Time::unscaledTime(), 0.25, 0.02);

  // Continues from 0.25 s, so the box shows after about another 0.25 s, long before the 5 s limit.
  // The clock check below would fail if the command waited out its full time.
  EXPECT_TRUE(Run("wait-for @Later 5\n")) << error;
  EXPECT_TRUE(later->activeInHierarchy());
  EXPECT_NEAR(engine::Time::unscaledTime(), 0.5, 0.05) << "stops as soon as it shows";
}

} // namespace
