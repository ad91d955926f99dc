// A sticker unlock that is paid for, with coins or with a watched video: the game's one purchase
// rule (unlock_journal.h tells why it is whole or not at all). Later purchases kept in a book
// file (the battle books) go through here too; a purchase kept in the preference store alone (a
// doll-house option) is one CoinWallet::Purchase whose record sets its key.
#pragma once

#include "game/state/current_data_script.h"
#include "game/state/item_data.h"

namespace game {

enum class UnlockResult {
  Unlocked,    // the coins are taken, the catalogue is free there and its file is being written
  TooFewCoins, // nothing changed
  NoRecord,    // the catalogue has no entry `item` (or there is no catalogue): nothing changed
};

// Unlocks entry `item` of `catalogue`, whose data file is `file`, for `price` coins (0 for a
// reward). Without a data manager the unlock stays in the journal and the next start saves it.
UnlockResult UnlockBookItem(ItemDataSO *catalogue, BookFile file, int item, int price);

} // namespace game
