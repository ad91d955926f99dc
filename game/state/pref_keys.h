// Every key the game keeps in the preference store, written once: its text, type, default and
// owner. Fixed keys are constants (PrefKeys::Coins); keys with variable parts are families whose
// pattern names the parts in braces, built by the functions in PrefKeys (PrefKeys::SpecialDress(4)
// is "SpecialDress4"). Read and write them through GamePrefs (game_prefs.h).
//
// Sections: key types · fixed keys · key families · builders · the whole table.
#pragma once

#include "game/state/rooms.h"
#include "game/state/story_state.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// ---- key types ---------------------------------------------------------------------------------

// Bool: stored as the integer 1 or 0, read as "greater than 0" (the runtime's switches).
enum class PrefType { Int, Bool, String };

// Who writes the key. Experiment switches are written by nobody and read as their default.
enum class PrefOwner {
  State,
  Story,
  Makeup,
  Episodes,
  Diary,
  Battle,
  DollHouse,
  Economy,
  Monetization,
  Experiment
};

// Value is int or std::string; a string default is a literal.
template <class T>
using PrefDefault = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

template <class T> struct PrefKey {
  using Value = T;
  std::string_view name;
  PrefDefault<T> fallback;
  PrefOwner owner;
};

// A key with variable parts: {n}, {tab}, {i} are decimal integers, {Room} a Rooms value name.
template <class T> struct PrefKeyFamily {
  using Value = T;
  std::string_view pattern;
  PrefDefault<T> fallback;
  PrefOwner owner;
};

// One member of a family, ready for the store.
template <class T> struct BuiltPrefKey {
  using Value = T;
  std::string name;
  PrefDefault<T> fallback;
};

// ---- fixed keys --------------------------------------------------------------------------------

namespace PrefKeys {
using O = PrefOwner;
// Story progress.
inline constexpr PrefKey<int> CurrentLevelState{"CurrentLevelState", 0, O::State};
inline constexpr PrefKey<int> GameCompleted{"GameCompleted", 0, O::State};
inline constexpr PrefKey<int> StartedFirstTime{"StartedFirstTime", 0, O::State};
inline constexpr PrefKey<int> GirlID{"GirlID", 0, O::Story};
inline constexpr PrefKey<int> BoyID{"BoyID", 0, O::Story};
// Economy and rewards.
inline constexpr PrefKey<int> Coins{"Coins", 0, O::Economy};
inline constexpr PrefKey<int> IsRated{"IsRated", 0, O::Economy};
inline constexpr PrefKey<int> WatchVideosForCoins{"WatchVideosForCoins", 3, O::Economy};
// Unlocks paid for whose book file was not yet written (unlock_journal.h holds the format).
inline constexpr PrefKey<std::string> PendingUnlocks{"PendingUnlocks", "", O::Economy};
// Screens remembered once.
inline constexpr PrefKey<int> MetaBtnNoticed{"MetaBtnNoticed", 0, O::Diary};
inline constexpr PrefKey<int> DinoHighScore{"DinoHighScore", 0, O::Episodes};
inline constexpr PrefKey<int> BattleModeParticles{"BattleModeParticles", 0, O::Battle};
inline constexpr PrefKey<int> HandIndicatorShown{"HandIndicatorShown", 0, O::DollHouse};
// The monetization runtime's own keys are declared once, by the runtime
// (Monetization::Runtime::MonetizationPreferences), and listed in the whole table below.
// Experiment switches: nothing writes them, so the ordinary behaviour (0) applies.
inline constexpr PrefKey<int> TickButtonGrayedOutTest{"TickButtonGrayedOutTest", 0, O::Experiment};
inline constexpr PrefKey<int> TimerAdsTestPrefVal{"TimerAdsTestPrefVal", 0, O::Experiment};
inline constexpr PrefKey<int> ShowIntAdOnlyAtNextTest{"ShowIntAdOnlyAtNextTest", 0, O::Experiment};
inline constexpr PrefKey<int> SkipLevel1AD{"SkipLevel1AD", 0, O::Experiment};
inline constexpr PrefKey<int> VipBtnSwapPosTest{"VipBtnSwapPosTest", 0, O::Experiment};
} // namespace PrefKeys

// ---- key families ------------------------------------------------------------------------------

namespace PrefKeyFamilies {
using O = PrefOwner;
inline constexpr PrefKeyFamily<int> SpecialDress{"SpecialDress{n}", 0, O::Economy};
inline constexpr PrefKeyFamily<int> PageUnlocked{"PageUnlocked_{n}", 0, O::Makeup};
inline constexpr PrefKeyFamily<std::string> SavedSprite{"SavedSprite_{n}", "", O::Diary};
inline constexpr PrefKeyFamily<int> IsMetaRoomUnlocked{"IsMetaRoomUnlocked{n}", 0, O::DollHouse};
// The option index is written twice in the saved key; option 0 reads as unlocked (see builder).
inline constexpr PrefKeyFamily<int> RoomOptionUnlocked{"{Room}_Tab_{tab}_OptionUnlocked_{i}{i}", 0,
                                                       O::DollHouse};
// How an option unlocks: 1 video, 0 coins, -1 not drawn yet. Here the index is written once.
inline constexpr PrefKeyFamily<int> RoomOptionSecondType{
    "{Room}_Tab_{tab}_OptionUnlocked_{i}SecondOptionType", -1, O::DollHouse};
inline constexpr PrefKeyFamily<int> RoomOptionThirdType{
    "{Room}_Tab_{tab}_OptionUnlocked_{i}ThirdOptionType", -1, O::DollHouse};
inline constexpr PrefKeyFamily<int> RoomSelectedOption{"{Room}SelectedOption_Tab_{tab}", -1,
                                                       O::DollHouse};
} // namespace PrefKeyFamilies

// ---- builders ----------------------------------------------------------------------------------

// Fills a pattern's {part}s; asserts on a part the pattern names but `parts` lacks.
struct PrefKeyPart {
  std::string_view name;
  std::string_view value;
};
std::string FormatPrefKey(std::string_view pattern, std::span<const PrefKeyPart> parts);

namespace PrefKeys {
BuiltPrefKey<int> SpecialDress(int levelNum);
BuiltPrefKey<int> PageUnlocked(int levelIndex);
BuiltPrefKey<std::string> SavedSprite(int storyNum);
BuiltPrefKey<int> IsMetaRoomUnlocked(int levelNum);
BuiltPrefKey<int> RoomOptionUnlocked(Rooms room, int tab, int option); // option 0: default 1
BuiltPrefKey<int> RoomOptionSecondType(Rooms room, int tab, int option);
BuiltPrefKey<int> RoomOptionThirdType(Rooms room, int tab, int option);
BuiltPrefKey<int> RoomSelectedOption(Rooms room, int tab);
// The saved doll index a story state dresses: "BoyID" on the boys' halves, else "GirlID".
const PrefKey<int> &DollId(GamePlayStates_CurrentStory state);
} // namespace PrefKeys

// ---- the whole table ---------------------------------------------------------------------------

struct PrefKeyRow {
  std::string_view pattern; // the key itself when it has no {part}
  PrefType type;
  int intDefault;
  std::string_view stringDefault;
  PrefOwner owner;
};

// Every key and family above, and the runtime's, once each with its one type.
std::span<const PrefKeyRow> AllPrefKeys();

} // namespace game
