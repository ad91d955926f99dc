/*
 * Answers questions about a story state from the constant table and computes which state follows,
 * without touching saved data. The level, half and doll queries go through StoryStateInfoOf, so a
 * value outside the table gets a neutral answer rather than a bad index.
 */
#include "game/state/story_state.h"

#include <cstdint>

namespace game {

const StoryStateInfo *StoryStateInfoOf(GamePlayStates_CurrentStory state) {
  // As unsigned, a negative value becomes huge (-1 turns into 4294967295), so one comparison
  // rejects both ends.
  const auto index = static_cast<unsigned>(state);
  return index < kStoryStates.size() ? &kStoryStates[index] : nullptr;
}

std::string StoryStateName(GamePlayStates_CurrentStory state) {
  if (const auto *info = StoryStateInfoOf(state)) return std::string(info->name);
  return std::to_string(static_cast<int>(state));
}

std::optional<GamePlayStates_CurrentStory> StoryStateFromName(std::string_view name) {
  for (int i = 0; i < kStoryStateCount; ++i)
    if (kStoryStates[i].name == name) return static_cast<GamePlayStates_CurrentStory>(i);
  return std::nullopt;
}

std::optional<int> LevelNumberOf(GamePlayStates_CurrentStory state) {
  const auto *info = StoryStateInfoOf(state);
  if (info == nullptr || info->levelNumber == 0) return std::nullopt;
  return info->levelNumber;
}

bool IsFirstHalf(GamePlayStates_CurrentStory state) {
  const auto *info = StoryStateInfoOf(state);
  return info != nullptr && info->half == StoryHalf::First;
}

bool IsSecondHalf(GamePlayStates_CurrentStory state) {
  const auto *info = StoryStateInfoOf(state);
  return info != nullptr && info->half == StoryHalf::Second;
}

bool UsesBoyDoll(GamePlayStates_CurrentStory state) {
  const auto *info = StoryStateInfoOf(state);
  return info != nullptr && info->boyDoll;
}

GamePlayStates_CurrentStory ResumedState(GamePlayStates_CurrentStory saved) {
  // One comparison of the saved value: moving 3 back to 2 never lands on another second half.
  if (!IsSecondHalf(saved)) return saved;
  // Relies on each second half directly following its first half in the enumeration: 14
  // (Level11_B) goes to 13 (Level11_A).
  return static_cast<GamePlayStates_CurrentStory>(static_cast<int>(saved) - 1);
}

// With 18 states the last is 17: from 16 a jump of 1 gives 17 and the story goes on, while a jump
// of 2 would give 18 and finishes it, as does any jump from 17.
StoryStep NextStoryState(int saved, int jump, int storyStateCount) {
  const int last = storyStateCount - 1;
  if (saved < last) {
    // The sum is taken in 64 bits so that a large jump cannot overflow int.
    const std::int64_t next = std::int64_t{saved} + jump;
    if (next <= last) return {static_cast<int>(next), false};
  }
  return {static_cast<int>(GamePlayStates_CurrentStory::Level1), true};
}

} // namespace game
