/*
 * Carries the story position between the saved preference and the in-memory record, leaving the
 * rules for pairs and advancing to the functions of story_state.
 */
#include "game/state/story_progress.h"

#include "game/state/game_prefs.h"

namespace game {

namespace {
GamePlayStates_CurrentStory SavedState() {
  // The value is cast unchecked; the enum's underlying type is int, so an out-of-range number
  // survives and the table lookups reject it.
  return static_cast<GamePlayStates_CurrentStory>(GamePrefs::Get(PrefKeys::CurrentLevelState));
}
} // namespace

void UpdateLevelNum_CurrentStory() {
  if (const auto level = LevelNumberOf(StoryProgress.gameStates)) StoryProgress.levelNum = *level;
}

void GetLevelNum_CurrentStory() {
  StoryProgress.gameStates = SavedState();
  UpdateLevelNum_CurrentStory();
}

void AdjustPairedLevels_CurrentStory() {
  const auto saved = SavedState();
  const auto resumed = ResumedState(saved);
  // A saved 9 (Level8_B) is written back as 8 (Level8_A).
  if (resumed != saved) GamePrefs::Set(PrefKeys::CurrentLevelState, static_cast<int>(resumed));
}

StoryStep AdvanceCurrentStory(int storyStateCount, int jump, StoryRestart restart) {
  const StoryStep step =
      NextStoryState(GamePrefs::Get(PrefKeys::CurrentLevelState), jump, storyStateCount);
  if (!step.storyFinished) {
    // Mid-story only the preference moves on; gameStates and levelNum still describe the episode
    // just played until GetLevelNum_CurrentStory reloads them.
    GamePrefs::Set(PrefKeys::CurrentLevelState, step.next);
    return step;
  }
  StoryProgress.gameStates = GamePlayStates_CurrentStory::Level1;
  // Either restart mode reads back as 0, the key's default; they differ in whether the key exists
  // afterwards.
  GamePrefs::Delete(PrefKeys::CurrentLevelState);
  GamePrefs::Set(PrefKeys::GameCompleted, 1);
  if (restart == StoryRestart::DeleteAndStoreZero) GamePrefs::Set(PrefKeys::CurrentLevelState, 0);
  return step;
}

} // namespace game
