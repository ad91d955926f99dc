// The story level states: 18 states for 14 levels, four levels played as two halves (a pair).
// This file is the pure part: names, level numbers, pairs, dolls and the advance rule. The part
// that reads and writes the saved state is story_progress.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class GamePlayStates_CurrentStory : int {
  Level1 = 0,
  Level2 = 1,
  Level3_A = 2,
  Level3_B = 3,
  Level4 = 4,
  Level5 = 5,
  Level6 = 6,
  Level7 = 7,
  Level8_A = 8,
  Level8_B = 9,
  Level9_A = 10,
  Level9_B = 11,
  Level10 = 12,
  Level11_A = 13,
  Level11_B = 14,
  Level12 = 15,
  Level13 = 16,
  Level14 = 17,
};

inline constexpr int kStoryStateCount = 18;

enum class StoryHalf { Whole, First, Second };

struct StoryStateInfo {
  std::string_view name;
  int levelNumber; // 0: the state has no level number (Level14)
  bool boyDoll;    // uses the saved "BoyID" rather than "GirlID"
  StoryHalf half;
};

// Indexed by state value.
inline constexpr std::array<StoryStateInfo, kStoryStateCount> kStoryStates{{
    {"Level1", 1, false, StoryHalf::Whole},
    {"Level2", 2, false, StoryHalf::Whole},
    {"Level3_A", 3, false, StoryHalf::First},
    {"Level3_B", 3, true, StoryHalf::Second},
    {"Level4", 4, false, StoryHalf::Whole},
    {"Level5", 5, false, StoryHalf::Whole},
    {"Level6", 6, false, StoryHalf::Whole},
    {"Level7", 7, false, StoryHalf::Whole},
    {"Level8_A", 8, false, StoryHalf::First},
    {"Level8_B", 8, true, StoryHalf::Second},
    {"Level9_A", 9, false, StoryHalf::First},
    {"Level9_B", 9, true, StoryHalf::Second},
    {"Level10", 10, false, StoryHalf::Whole},
    {"Level11_A", 11, false, StoryHalf::First},
    {"Level11_B", 11, false, StoryHalf::Second},
    {"Level12", 12, false, StoryHalf::Whole},
    {"Level13", 13, false, StoryHalf::Whole},
    {"Level14", 0, false, StoryHalf::Whole},
}};

// The table row of a state; absent for a value outside 0…17 (a saved value is never validated).
const StoryStateInfo *StoryStateInfoOf(GamePlayStates_CurrentStory state);

// For logs: the value's name, or its decimal for a value outside the enumeration.
std::string StoryStateName(GamePlayStates_CurrentStory state);
std::optional<GamePlayStates_CurrentStory> StoryStateFromName(std::string_view name);

// The level number shown to the player; absent outside 0…16 (Level14 and negative values).
std::optional<int> LevelNumberOf(GamePlayStates_CurrentStory state);

bool IsFirstHalf(GamePlayStates_CurrentStory state);
bool IsSecondHalf(GamePlayStates_CurrentStory state); // Level3_B, Level8_B, Level9_B, Level11_B
bool UsesBoyDoll(GamePlayStates_CurrentStory state);  // Level3_B, Level8_B, Level9_B

// Where a saved state resumes after a restart: a second half goes back to its first half, any
// other value stays.
GamePlayStates_CurrentStory ResumedState(GamePlayStates_CurrentStory saved);

struct StoryStep {
  int next;           // the state to save
  bool storyFinished; // the last state was played: the story starts again and is marked completed
};

// What follows saved state `saved` when its episode ends, with `jump` positions per episode and
// `storyStateCount` entries in the story-path list. After the last state the story loops to
// Level1; a jump that would pass the last state ends the story the same way, so the saved
// position is always one the story-path list has.
StoryStep NextStoryState(int saved, int jump, int storyStateCount);

} // namespace game
