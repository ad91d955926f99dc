/*
 * Keeps the pending unlocks as one preference string, such as "story:3:5;battle:0:2", that is
 * rewritten whole on every change. Add and Remove read the list through Entries, alter it and
 * store it through Format, while Settle also saves the preferences. Parse and Format must stay
 * exact inverses, or stored entries would be lost on the next read.
 */
#include "game/state/unlock_journal.h"

#include "engine/core/log.h"
#include "game/state/game_prefs.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

constexpr char kJournalSeparator = ';';
constexpr std::string_view kJournalStory = "story";
constexpr std::string_view kJournalBattle = "battle";

std::optional<int> JournalNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared too: "12x" is
  // refused, as are empty text, an overflowing number and "-1".
  if (ec != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

void StoreEntries(const std::vector<PendingUnlock> &entries) {
  // An empty list removes the key, which then reads as its empty default.
  if (entries.empty())
    GamePrefs::Delete(PrefKeys::PendingUnlocks);
  else
    GamePrefs::Set(PrefKeys::PendingUnlocks, UnlockJournal::Format(entries));
}

} // namespace

std::optional<PendingUnlock> UnlockJournal::Parse(std::string_view entry) {
  const size_t first = entry.find(':');
  // A missing first colon is passed on as npos, so the single test below covers both colons.
  const size_t second = first == std::string_view::npos ? first : entry.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view shelf = entry.substr(0, first);
  const auto book = JournalNumber(entry.substr(first + 1, second - first - 1));
  // The item text runs to the end, so an extra colon, as in "story:3:5:1", makes the number fail
  // and the entry is refused.
  const auto item = JournalNumber(entry.substr(second + 1));
  if (!book || !item || (shelf != kJournalStory && shelf != kJournalBattle)) return std::nullopt;
  return PendingUnlock{{shelf == kJournalStory ? BookShelf::Story : BookShelf::Battle, *book},
                       *item};
}

std::string UnlockJournal::Format(const std::vector<PendingUnlock> &entries) {
  std::string text;
  for (const PendingUnlock &entry : entries) {
    if (!text.empty()) text += kJournalSeparator;
    text += entry.file.shelf == BookShelf::Story ? kJournalStory : kJournalBattle;
    text += ':' + std::to_string(entry.file.index) + ':' + std::to_string(entry.item);
  }
  return text;
}

std::vector<PendingUnlock> UnlockJournal::Entries() {
  // The string must stay a named local, because `rest` and each piece are views into it.
  const std::string text = GamePrefs::Get(PrefKeys::PendingUnlocks);
  std::vector<PendingUnlock> entries;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find(kJournalSeparator);
    const std::string_view piece = rest.substr(0, end);
    // An entry that does not parse is missing from the result, so the next Add or Remove stores
    // the list without it.
    if (const auto entry = Parse(piece))
      entries.push_back(*entry);
    else
      engine::Log::Error("[UnlockJournal] dropped an entry that does not parse: '" +
                         std::string(piece) + "'");
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return entries;
}

void UnlockJournal::Add(const PendingUnlock &entry) {
  std::vector<PendingUnlock> entries = Entries();
  // Adding the same unlock again changes nothing, so it is replayed once.
  if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
  StoreEntries(entries);
}

void UnlockJournal::Remove(const PendingUnlock &entry) {
  std::vector<PendingUnlock> entries = Entries();
  std::erase(entries, entry);
  StoreEntries(entries);
}

// RepairUnlocks may call this while looping, because Entries returned a separate vector that a
// removal does not disturb.
void UnlockJournal::Settle(const PendingUnlock &entry) {
  Remove(entry);
  GamePrefs::Save();
}

} // namespace game
