// Replaying the unlock journal at start (the format and the rule are in unlock_journal.h).
#include "engine/core/log.h"
#include "game/state/persistable_data.h"
#include "game/state/unlock_journal.h"

#include <string>

namespace game {

void PersistableData::RepairUnlocks() {
  for (const PendingUnlock &entry : UnlockJournal::Entries()) {
    const auto address = BookAddress(entry.file);
    if (!address) continue; // logged; the entry waits for a game that has that book again
    engine::Log::Message("[PersistableData] repairing an unlock the last run did not save: " +
                         UnlockJournal::Format({entry}));
    // Building the template applies its file; the unlock goes on top and the book is saved.
    StartCoroutine(LoadAssetTemplate(*address, [this, entry](engine::GameObject *book) {
      if (!book) return; // the load has logged; the entry waits for the next start
      auto *link = book->GetComponentInChildren<CurrentDataScript>(true);
      ItemDataSO *catalogue = link ? link->gamemDataSO.get() : nullptr;
      if (!catalogue || entry.item >= catalogue->StickerCount()) {
        engine::Log::Error("[PersistableData] the unlock " + UnlockJournal::Format({entry}) +
                           " names no sticker of its book; dropped");
        UnlockJournal::Settle(entry);
        return;
      }
      catalogue->bookItemData[static_cast<size_t>(entry.item)].lockType = LockType::Free;
      // A write that fails keeps the entry: the next start tries again.
      WriteBook(entry.file, [entry](bool written) {
        if (written) UnlockJournal::Settle(entry);
      });
    }));
  }
}

} // namespace game
