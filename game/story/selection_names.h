// The doll selection's analytics pieces, written once, and the level number they carry.
//   "Lv" n ":GirlSelected" i · GameDataProduction "Levels", "Lvl_" n, "ModelSelection", "Girl_" i
#pragma once

#include "game/state/story_progress.h"

#include <string_view>

namespace game::SelectionNames {

inline constexpr std::string_view Levels = "Levels";
inline constexpr std::string_view ModelSelection = "ModelSelection";
inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view Complete = "Complete";
inline constexpr std::string_view Girl = "Girl_";
inline constexpr std::string_view Boy = "Boy_";
inline constexpr std::string_view GirlSelected = ":GirlSelected";
inline constexpr std::string_view BoySelected = ":BoySelected";
inline constexpr std::string_view DressUpStart = ":DressUp:Start";
inline constexpr std::string_view ActivityStart = ":Activity:Start";

// The level number of the state being played. The selection screen wakes before the level
// controller's first frame has brought levelNum up to date, so it is derived from the state.
inline int LevelNumber() {
  return LevelNumberOf(StoryProgress.gameStates).value_or(StoryProgress.levelNum);
}

} // namespace game::SelectionNames
