/*
 * Works out for one sticker whether a newly worn item hides it, brings it back or leaves it alone,
 * and marks the slots that the new item displaces in the record all stickers share.
 */
#include "game/book/doll/worn_items.h"

namespace game {

namespace {
using Slot = BookItemTypeMain;

// Frees `other` when it is recorded; true when it was (its sticker comes back).
bool Free(AppliedItems &record, Slot other) {
  auto it = record.find(other);
  if (it == record.end()) return false;
  // Set to -1 rather than erased: the next sticker's call must still find the entry to get the
  // same answer.
  it->second = -1;
  return true;
}
} // namespace

StickerVisibility UpdateWornSticker(AppliedItems &record, Slot appliedSlot, Slot stickerSlot,
                                    int stickerIndex) {
  auto applied = record.find(appliedSlot);
  if (applied == record.end()) return StickerVisibility::Unchanged;
  if (applied->second == stickerIndex) return StickerVisibility::Hide;

  bool shows = stickerSlot == appliedSlot;
  switch (appliedSlot) {
  case Slot::Top:
  case Slot::Bottom:
    if (Free(record, Slot::OnePiece)) shows = shows || stickerSlot == Slot::OnePiece;
    break;
  case Slot::OnePiece:
    for (Slot freed : {Slot::Top, Slot::Bottom})
      if (Free(record, freed)) shows = shows || stickerSlot == freed;
    break;
  case Slot::Tube:
  case Slot::Tissue: return StickerVisibility::Unchanged;
  default: break;
  }
  return shows ? StickerVisibility::Show : StickerVisibility::Unchanged;
}

} // namespace game
