// The record of worn items (slot → index of the worn sticker, -1 freed) and how one sticker
// answers a change to it: the sticker worn now hides, the sticker it replaced comes back to its
// page, and a one-piece and a top or bottom free each other's slots. Every sticker of the book
// runs this for every change, so the record writes repeat with the same result.
#pragma once

#include "game/state/book_item_type.h"

#include <map>

namespace game {

using AppliedItems = std::map<BookItemTypeMain, int>;

enum class StickerVisibility { Unchanged, Hide, Show };

// One sticker (`stickerSlot`, `stickerIndex`) after an item of `appliedSlot` was worn and
// recorded; writes -1 into `record` for the slots the worn item freed.
StickerVisibility UpdateWornSticker(AppliedItems &record, BookItemTypeMain appliedSlot,
                                    BookItemTypeMain stickerSlot, int stickerIndex);

} // namespace game
