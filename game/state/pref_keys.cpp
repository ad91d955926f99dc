/*
 * Turns key patterns and their variable parts into the exact text a preference is stored under,
 * paired with its default. A builder in PrefKeys writes its integers into local buffers, names
 * them as parts and hands them through Build to FormatPrefKey, which does the substitution. Apart
 * from that path, the Row overloads flatten fixed keys, families and the runtime's records into
 * one constant table that AllPrefKeys exposes. Stored values are found by exact text, so a changed
 * pattern or number format cuts players off from what they saved.
 */
#include "game/state/pref_keys.h"

#include "monetization/facade/monetization_preferences.h"

#include <array>
#include <cassert>
#include <charconv>

namespace game {

namespace {

// Enough for any int in decimal.
struct Decimal {
  // The longest int, "-2147483648", takes 11 characters, so the 12-character buffer cannot
  // overflow and the error code needs no check. to_chars writes no terminator, hence the separate
  // length.
  explicit Decimal(int value) {
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    length = static_cast<std::size_t>(result.ptr - text.data());
  }
  // The view points into this object, so a Decimal must outlive the parts made from it; the
  // builders keep theirs as named locals until Build has returned.
  std::string_view view() const { return {text.data(), length}; }
  std::array<char, 12> text{};
  std::size_t length = 0;
};

template <class T>
BuiltPrefKey<T> Build(const PrefKeyFamily<T> &family, std::span<const PrefKeyPart> parts) {
  // The key is a new string, so the result does not depend on the part views once this returns.
  return {FormatPrefKey(family.pattern, parts), family.fallback};
}

template <class T> BuiltPrefKey<T> BuildNumbered(const PrefKeyFamily<T> &family, int n) {
  const Decimal text(n);
  // With n = 12, "PageUnlocked_{n}" becomes "PageUnlocked_12".
  const PrefKeyPart parts[] = {{"n", text.view()}};
  return Build(family, parts);
}

// Kitchen, tab 1, option 2 gives "Kitchen_Tab_1_OptionUnlocked_22" from RoomOptionUnlocked, whose
// pattern repeats {i}. A room outside the enumeration has an empty name, so its key would start
// with "_Tab_".
template <class T>
BuiltPrefKey<T> BuildRoomOption(const PrefKeyFamily<T> &family, Rooms room, int tab, int option) {
  const Decimal tabText(tab), optionText(option);
  const PrefKeyPart parts[] = {
      {"Room", RoomName(room)}, {"tab", tabText.view()}, {"i", optionText.view()}};
  return Build(family, parts);
}

template <class Row> constexpr PrefKeyRow RowOf(const Row &row, std::string_view pattern) {
  using T = typename Row::Value;
  // The fallback is a string_view for string keys and an int otherwise, so the choice must be made
  // at compile time: the other branch would not compile. The default field that does not apply
  // stays 0 or empty.
  if constexpr (std::is_same_v<T, std::string>)
    return {pattern, PrefType::String, 0, row.fallback, row.owner};
  else
    return {pattern, PrefType::Int, row.fallback, {}, row.owner};
}
template <class T> constexpr PrefKeyRow Row(const PrefKey<T> &key) { return RowOf(key, key.name); }
template <class T>
constexpr PrefKeyRow Row(const Monetization::Runtime::PreferenceRecord<T> &record) {
  // Runtime records name their fields differently and carry no owner, so they cannot go through
  // RowOf. They also add a bool case, whose default is listed as 1 or 0.
  constexpr auto O = PrefOwner::Monetization;
  if constexpr (std::is_same_v<T, std::string>)
    return {record.Key, PrefType::String, 0, record.DefaultValue, O};
  else if constexpr (std::is_same_v<T, bool>)
    return {record.Key, PrefType::Bool, record.DefaultValue ? 1 : 0, {}, O};
  else
    return {record.Key, PrefType::Int, record.DefaultValue, {}, O};
}
template <class T> constexpr PrefKeyRow Row(const PrefKeyFamily<T> &family) {
  return RowOf(family, family.pattern);
}

namespace K = PrefKeys;
namespace F = PrefKeyFamilies;
using M = Monetization::Runtime::MonetizationPreferences;
// The table is filled by hand: a key declared in the header appears here only once its row is
// added. A family takes one row, with the braces still in its pattern.
constexpr PrefKeyRow kRows[] = {
    Row(K::CurrentLevelState),
    Row(K::GameCompleted),
    Row(K::StartedFirstTime),
    Row(K::GirlID),
    Row(K::BoyID),
    Row(K::Coins),
    Row(K::IsRated),
    Row(K::WatchVideosForCoins),
    Row(K::PendingUnlocks),
    Row(F::SpecialDress),
    Row(F::PageUnlocked),
    Row(F::SavedSprite),
    Row(K::MetaBtnNoticed),
    Row(K::DinoHighScore),
    Row(K::BattleModeParticles),
    Row(K::HandIndicatorShown),
    Row(F::IsMetaRoomUnlocked),
    Row(F::RoomOptionUnlocked),
    Row(F::RoomOptionSecondType),
    Row(F::RoomOptionThirdType),
    Row(F::RoomSelectedOption),
    Row(M::UseLogs),
    Row(M::PrivacyPolicy),
    Row(M::ConsentEuropeanArea),
    Row(M::HasUserConsent_UMP),
    Row(M::PersonalizedAds),
    Row(M::SessionCount),
    Row(M::ImpressionCount),
    Row(M::RevenueAdd),
    Row(M::RevenueAddOnImpression),
    Row(K::TickButtonGrayedOutTest),
    Row(K::TimerAdsTestPrefVal),
    Row(K::ShowIntAdOnlyAtNextTest),
    Row(K::SkipLevel1AD),
    Row(K::VipBtnSwapPosTest),
};

} // namespace

std::string FormatPrefKey(std::string_view pattern, std::span<const PrefKeyPart> parts) {
  std::string key;
  key.reserve(pattern.size() + 8);
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    // With no brace left, open is npos and the count exceeds what remains, so substr clamps it and
    // the whole tail is copied before the loop breaks.
    key.append(pattern.substr(at, open - at));
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open);
    assert(close != std::string_view::npos && "unclosed {part} in a preference key pattern");
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    bool found = false;
    // The parts are searched afresh for each placeholder, so their order is free and a repeated
    // placeholder is filled each time.
    for (const auto &part : parts)
      if (part.name == name) {
        key.append(part.value);
        found = true;
        break;
      }
    // Under NDEBUG the assert disappears and a part that was not given adds nothing to the key;
    // the cast keeps `found` used in such a build.
    assert(found && "a preference key part was not given to FormatPrefKey");
    (void)found;
    at = close + 1;
  }
  return key;
}

namespace PrefKeys {

BuiltPrefKey<int> SpecialDress(int levelNum) { return BuildNumbered(F::SpecialDress, levelNum); }
BuiltPrefKey<int> PageUnlocked(int levelIndex) {
  return BuildNumbered(F::PageUnlocked, levelIndex);
}
BuiltPrefKey<std::string> SavedSprite(int storyNum) {
  return BuildNumbered(F::SavedSprite, storyNum);
}
BuiltPrefKey<int> IsMetaRoomUnlocked(int levelNum) {
  return BuildNumbered(F::IsMetaRoomUnlocked, levelNum);
}

BuiltPrefKey<int> RoomOptionUnlocked(Rooms room, int tab, int option) {
  // The default is changed on the built copy only, so the family and its row in the table still
  // show 0.
  auto key = BuildRoomOption(F::RoomOptionUnlocked, room, tab, option);
  // The first option of every tab is free.
  if (option == 0) key.fallback = 1;
  return key;
}
BuiltPrefKey<int> RoomOptionSecondType(Rooms room, int tab, int option) {
  return BuildRoomOption(F::RoomOptionSecondType, room, tab, option);
}
BuiltPrefKey<int> RoomOptionThirdType(Rooms room, int tab, int option) {
  return BuildRoomOption(F::RoomOptionThirdType, room, tab, option);
}
BuiltPrefKey<int> RoomSelectedOption(Rooms room, int tab) {
  const Decimal tabText(tab);
  const PrefKeyPart parts[] = {{"Room", RoomName(room)}, {"tab", tabText.view()}};
  return Build(F::RoomSelectedOption, parts);
}

// The reference is to a namespace-scope constant, so callers may keep it. A state outside the
// enumeration gets GirlID.
const PrefKey<int> &DollId(GamePlayStates_CurrentStory state) {
  return UsesBoyDoll(state) ? BoyID : GirlID;
}

} // namespace PrefKeys

std::span<const PrefKeyRow> AllPrefKeys() { return kRows; }

} // namespace game
