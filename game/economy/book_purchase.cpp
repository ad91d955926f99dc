/*
 * Carries a sticker unlock through a fixed order: payment with a journal entry, the catalogue in
 * memory, then the book file. The entry is settled only when the write reports success.
 */
#include "game/economy/book_purchase.h"

#include "engine/core/log.h"
#include "game/economy/coin_wallet.h"
#include "game/state/persistable_data.h"
#include "game/state/unlock_journal.h"

namespace game {

UnlockResult UnlockBookItem(ItemDataSO *catalogue, BookFile file, int item, int price) {
  // Checked before the purchase, so a missing entry costs no coins.
  if (!catalogue || item < 0 || item >= catalogue->StickerCount()) return UnlockResult::NoRecord;
  const PendingUnlock entry{file, item};
  if (!CoinWallet::Purchase(price, [&entry] { UnlockJournal::Add(entry); }))
    return UnlockResult::TooFewCoins;
  catalogue->bookItemData[static_cast<size_t>(item)].lockType = LockType::Free;
  if (PersistableData *files = PersistableData::Instance.get()) {
    // A write that fails keeps the entry, and the next start writes the file.
    files->WriteBook(file, [entry](bool written) {
      // The entry is captured by value, so the callback does not depend on this function's local.
      if (written) UnlockJournal::Settle(entry);
    });
  } else {
    engine::Log::Warning("[BookPurchase] no data manager: the unlock is saved at the next start");
  }
  return UnlockResult::Unlocked;
}

} // namespace game
