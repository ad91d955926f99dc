// The unlock journal: sticker unlocks that were paid for (with coins or a watched video) whose
// book file has not been written yet. It is what makes a purchase whole or not at all although
// the coins live in the preference store and the unlock in the book's data file:
//
//   1. one save of the preference store takes the coins and adds the journal entry together
//      (CoinWallet::Purchase), so no kill can separate them;
//   2. the catalogue in memory is unlocked and its book file is written (the file service's safe
//      write, queued behind earlier writes of the same file);
//   3. when that write has landed the entry is removed (and the store saved).
//
// A kill after 1 and before 3 leaves the entry: at the next start PersistableData::StartGame
// replays it (RepairUnlocks) before any level reads the book, and removes it once the file holds
// the unlock. Replaying an entry twice is harmless (it sets a lock to Free).
//
// Format (stable; the kill harness reads it): the string preference "PendingUnlocks", entries
// joined by ';', each "<shelf>:<book>:<item>" with shelf "story" or "battle", book the position
// on that shelf (story level state, battle colour) and item the sticker's catalogue index, all
// decimal: "story:4:7;battle:2:0". Empty or absent: nothing pending. An entry that does not parse
// is logged and dropped.
#pragma once

#include "game/state/current_data_script.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PendingUnlock {
  BookFile file;
  int item = 0;
  friend bool operator==(const PendingUnlock &, const PendingUnlock &) = default;
};

class UnlockJournal {
public:
  static std::vector<PendingUnlock> Entries();
  // Add and Remove change the store in memory; the caller saves (with the coins, or after the
  // book file was written). Adding an entry that is there already keeps one.
  static void Add(const PendingUnlock &entry);
  static void Remove(const PendingUnlock &entry);
  // The entry's book file holds the unlock now: removed, and the store saved.
  static void Settle(const PendingUnlock &entry);

  static std::string Format(const std::vector<PendingUnlock> &entries);
  static std::optional<PendingUnlock> Parse(std::string_view entry);
};

} // namespace game
