/*
 * Checks the story's state list, the rule that moves from one state to the next, and how progress
 * is saved and resumed. The pure functions are tested first on plain integers. The SavedStory
 * tests then follow the real flow: GetLevelNum_CurrentStory loads the saved key into the global
 * StoryProgress, AdjustPairedLevels_CurrentStory may move the saved key back, and
 * AdvanceCurrentStory saves the next state when an episode ends. As StoryProgress is shared by the
 * whole process, the fixture resets it around each test.
 */
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/story_progress.h"
#include "game/state/story_state.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using game::GamePlayStates_CurrentStory;
using game::GamePrefs;
using game::StoryProgress;
namespace PrefKeys = game::PrefKeys;

namespace {

// Casts without a range check, so tests can also pass numbers that the enum does not name, such as
// -1 or 40.
GamePlayStates_CurrentStory S(int value) { return static_cast<GamePlayStates_CurrentStory>(value); }

// Every story run starts from the start-of-process values, as a new process would.
class SavedStory : public ::testing::Test {
protected:
  // Members are constructed before this body runs, so the TestApp already exists when the globals
  // are reset.
  SavedStory() {
    game::ResetStoryProgress();
    game::ResetAppConstants();
  }
  ~SavedStory() override { game::ResetStoryProgress(); }
  // An absent key also reads as 0, so tests that care about the difference ask GamePrefs::Has as
  // well.
  int Saved() { return GamePrefs::Get(PrefKeys::CurrentLevelState); }
  void Save(int state) { GamePrefs::Set(PrefKeys::CurrentLevelState, state); }

  testsupport::TestApp run;
};

} // namespace

TEST(StoryStates, EachStateHasItsNameLevelNumberDollAndHalf) {
  struct Row {
    const char *name;
    std::optional<int> level;
    const char *dollKey;
    bool first, second;
  };
  // The position of a row is the state's number, so the order matters. Level11_B is a second half
  // that still uses GirlID, so the doll can't be worked out from the half alone.
  const Row rows[] = {
      {"Level1", 1, "GirlID", false, false},    {"Level2", 2, "GirlID", false, false},
      {"Level3_A", 3, "GirlID", true, false},   {"Level3_B", 3, "BoyID", false, true},
      {"Level4", 4, "GirlID", false, false},    {"Level5", 5, "GirlID", false, false},
      {"Level6", 6, "GirlID", false, false},    {"Level7", 7, "GirlID", false, false},
      {"Level8_A", 8, "GirlID", true, false},   {"Level8_B", 8, "BoyID", false, true},
      {"Level9_A", 9, "GirlID", true, false},   {"Level9_B", 9, "BoyID", false, true},
      {"Level10", 10, "GirlID", false, false},  {"Level11_A", 11, "GirlID", true, false},
      {"Level11_B", 11, "GirlID", false, true}, {"Level12", 12, "GirlID", false, false},
      {"Level13", 13, "GirlID", false, false},  {"Level14", std::nullopt, "GirlID", false, false},
  };
  // The sizes must agree before the loop, which indexes rows by state number and would otherwise
  // run past the end.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(game::kStoryStateCount));
  for (int value = 0; value < game::kStoryStateCount; ++value) {
    SCOPED_TRACE(value);
    const Row &row = rows[value];
    EXPECT_EQ(game::StoryStateName(S(value)), row.name);
    EXPECT_EQ(game::StoryStateFromName(row.name), S(value));
    EXPECT_EQ(game::LevelNumberOf(S(value)), row.level);
    EXPECT_EQ(PrefKeys::DollId(S(value)).name, row.dollKey);
    EXPECT_EQ(game::IsFirstHalf(S(value)), row.first);
    EXPECT_EQ(game::IsSecondHalf(S(value)), row.second);
  }
}

TEST(StoryStates, ValuesOutsideTheEnumerationHaveNoLevelAndLogAsTheirNumber) {
  // 18 is the first number after the last state. The lowest int is written as a subtraction
  // because 2147483648 does not fit in an int before the minus sign is applied.
  for (int value : {-1, 18, 40, -2147483647 - 1}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(game::LevelNumberOf(S(value)), std::nullopt);
    EXPECT_EQ(game::StoryStateName(S(value)), std::to_string(value));
    EXPECT_FALSE(game::IsSecondHalf(S(value)));
    EXPECT_EQ(game::ResumedState(S(value)), S(value));
  }
  EXPECT_EQ(game::StoryStateFromName("Level15"), std::nullopt);
  EXPECT_EQ(game::StoryStateFromName("level1"), std::nullopt);
}

TEST(StoryStates, OnlySecondHalvesResumeAtTheirFirstHalf) {
  for (int value = 0; value < game::kStoryStateCount; ++value) {
    SCOPED_TRACE(value);
    // These four are Level3_B, Level8_B, Level9_B and Level11_B. Each directly follows its first
    // half, so resuming means going back by one.
    const int expected =
        (value == 3 || value == 9 || value == 11 || value == 14) ? value - 1 : value;
    EXPECT_EQ(game::ResumedState(S(value)), S(expected));
  }
}

TEST(StoryStates, TheAdvanceRuleWalksTheWholeStoryAndLoopsToTheStart) {
  // The length of the story is a parameter. With 17 states the walk goes from 0 to 16 and then
  // back to 0, never reaching state 17.
  for (int count : {game::kStoryStateCount, 17}) {
    SCOPED_TRACE(count);
    std::vector<int> visited{0};
    game::StoryStep step{0, false};
    while (!step.storyFinished) {
      step = game::NextStoryState(visited.back(), 1, count);
      visited.push_back(step.next);
      // Stops a rule that never reports the end from looping forever; the longest correct walk has
      // 19 entries.
      ASSERT_LE(visited.size(), 40u) << "the story never ends";
    }
    std::vector<int> expected;
    for (int s = 0; s < count; ++s) expected.push_back(s);
    expected.push_back(0);
    EXPECT_EQ(visited, expected);
  }
}

TEST(StoryStates, EveryAdvanceLeavesAStateTheStoryHas) {
  struct Case {
    int saved, jump, count, next;
    bool finished;
  };
  // The next state is saved plus jump while that stays below count; otherwise it is 0 and the
  // story is finished. So 15 + 2 = 17 is still valid with 18 states, but 16 + 2 = 18 wraps. The -1
  // row lands on 0 without finishing, so callers must test storyFinished and not compare next with
  // 0.
  const Case cases[] = {
      {2, 2, 18, 4, false},   // an episode may skip the second half
      {15, 2, 18, 17, false}, // a jump onto the last state
      {16, 2, 18, 0, true},   // a jump past the last state ends the story
      {16, 5, 17, 0, true},   //
      {40, 1, 18, 0, true},   // a saved state beyond the list counts as finished
      {-1, 1, 18, 0, false},  //
      {0, 1, 0, 0, true},     // no story-path list at all
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.saved << " +" << c.jump << " of " << c.count);
    const auto step = game::NextStoryState(c.saved, c.jump, c.count);
    EXPECT_EQ(step.next, c.next);
    EXPECT_EQ(step.storyFinished, c.finished);
  }
}

TEST_F(SavedStory, AFreshInstallIsTheFirstLevelWithTheGirl) {
  // Loading comes before adjusting, in the same order as the resume test below.
  game::GetLevelNum_CurrentStory();
  game::AdjustPairedLevels_CurrentStory();
  EXPECT_EQ(StoryProgress.gameStates, GamePlayStates_CurrentStory::Level1);
  EXPECT_EQ(StoryProgress.levelNum, 1);
  EXPECT_FALSE(GamePrefs::Has(PrefKeys::CurrentLevelState)) << "the resume wrote a state";
  EXPECT_EQ(PrefKeys::DollId(StoryProgress.gameStates).name, "GirlID");
}

TEST_F(SavedStory, TheSplashResumesASavedSecondHalfAtItsFirstHalf) {
  for (int saved : {3, 9, 11, 14}) {
    SCOPED_TRACE(saved);
    Save(saved);
    game::GetLevelNum_CurrentStory();
    game::AdjustPairedLevels_CurrentStory();
    // Only the saved key moves back, for example from 9 to 8. Both halves share a level number, so
    // levelNum is right for either one.
    EXPECT_EQ(Saved(), saved - 1);
    // The level controller re-reads the key; until then the splash's reading stands.
    EXPECT_EQ(StoryProgress.gameStates, S(saved));
    EXPECT_EQ(StoryProgress.levelNum, *game::LevelNumberOf(S(saved)));
  }
}

TEST_F(SavedStory, AStateWithoutALevelNumberKeepsTheLevelNumber) {
  // State 17 is Level14, which has no level number, so levelNum keeps the 1 it got from the reset.
  Save(17);
  game::GetLevelNum_CurrentStory();
  EXPECT_EQ(StoryProgress.gameStates, GamePlayStates_CurrentStory::Level14);
  EXPECT_EQ(StoryProgress.levelNum, 1) << "cold start";

  // State 16 sets levelNum to 13 first, so the loop can tell a kept value from one reset to 1.
  Save(16);
  game::GetLevelNum_CurrentStory();
  for (int saved : {17, -3, 99}) {
    Save(saved);
    game::GetLevelNum_CurrentStory();
    EXPECT_EQ(StoryProgress.levelNum, 13) << saved;
  }
}

TEST_F(SavedStory, FinishingAnEpisodeSavesTheNextState) {
  game::AdvanceCurrentStory(game::kStoryStateCount, 1, game::StoryRestart::DeleteAndStoreZero);
  EXPECT_EQ(Saved(), 1) << "an absent state counts as 0";
  // A jump of 2 from state 1 gives 3, showing that the step starts from the saved state and not
  // from the beginning.
  game::AdvanceCurrentStory(game::kStoryStateCount, 2, game::StoryRestart::DeleteAndStoreZero);
  EXPECT_EQ(Saved(), 3);
  EXPECT_FALSE(GamePrefs::Has(PrefKeys::GameCompleted));
  run.Restart();
  EXPECT_EQ(Saved(), 3) << "the state did not survive a restart";
}

TEST_F(SavedStory, FinishingTheLastStateRestartsTheStoryAndMarksItCompleted) {
  for (auto restart : {game::StoryRestart::DeleteKey, game::StoryRestart::DeleteAndStoreZero}) {
    SCOPED_TRACE(static_cast<int>(restart));
    Save(game::kStoryStateCount - 1);
    // Set away from Level1 so that the check below proves the advance itself resets the state in
    // memory.
    StoryProgress.gameStates = GamePlayStates_CurrentStory::Level14;
    const auto step = game::AdvanceCurrentStory(game::kStoryStateCount, 1, restart);
    EXPECT_TRUE(step.storyFinished);
    EXPECT_EQ(StoryProgress.gameStates, GamePlayStates_CurrentStory::Level1);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::GameCompleted), 1);
    // The two restart modes differ only in whether the key exists afterwards; both read as 0,
    // because that is the key's default.
    EXPECT_EQ(GamePrefs::Has(PrefKeys::CurrentLevelState),
              restart == game::StoryRestart::DeleteAndStoreZero);
    EXPECT_EQ(Saved(), 0);
  }
}

TEST_F(SavedStory, ASecondRunThroughTheStoryKeepsItCompleted) {
  const int count = 4;
  // Eight advances over four states save 1, 2, 3, 0 twice, so the story ends on the fourth and the
  // eighth call.
  for (int episode = 0; episode < 2 * count; ++episode)
    game::AdvanceCurrentStory(count, 1, game::StoryRestart::DeleteKey);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::GameCompleted), 1);
  EXPECT_EQ(Saved(), 0);
  // One more step begins a third run, and moving on must not clear the completed mark.
  game::AdvanceCurrentStory(count, 1, game::StoryRestart::DeleteKey);
  EXPECT_EQ(Saved(), 1);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::GameCompleted), 1);
}
