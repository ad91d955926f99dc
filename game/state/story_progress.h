// Where the player is in the story. The saved truth is the preference "CurrentLevelState"; while
// a scene runs the level controller's copy of it and the level number shown to the player live
// in StoryProgress (process-wide, not persisted). The operations below move between the two.
#pragma once

#include "game/state/story_state.h"

#include <cstdint>

namespace game {

struct StoryProgressRecord {
  GamePlayStates_CurrentStory gameStates = GamePlayStates_CurrentStory::Level1;
  std::int32_t levelNum = 1; // what analytics, captions and minimum-level tests use
};

constinit inline StoryProgressRecord StoryProgress{};

// Back to the start-of-process values (tests run many apps in one process).
inline void ResetStoryProgress() { StoryProgress = StoryProgressRecord{}; }

// levelNum from gameStates; a state without a level number (Level14, out of range) keeps it.
void UpdateLevelNum_CurrentStory();

// The splash: the saved state into gameStates, then levelNum from it.
void GetLevelNum_CurrentStory();

// The splash after a restart: a saved second half is saved back as its first half, so a pair is
// always played from its start. gameStates and levelNum are left as they were.
void AdjustPairedLevels_CurrentStory();

// What happens to the saved state when the story loops back to its start.
enum class StoryRestart {
  DeleteKey,          // the episodes that finish a level themselves
  DeleteAndStoreZero, // the generic end of an episode writes the start back
};

// The end of a story episode: the saved state (0 when absent) advances by `jump` along a story of
// `storyStateCount` states (the story-path list). After the last state gameStates becomes
// Level1, "GameCompleted" becomes 1 and "CurrentLevelState" is handled as `restart` says.
StoryStep AdvanceCurrentStory(int storyStateCount, int jump, StoryRestart restart);

} // namespace game
