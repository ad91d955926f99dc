// Index: handlers on and off · showing and hiding · worn items · special dress · page turns
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/book/book_item_script.h"
#include "game/book/doll/worn_items.h"
#include "game/book/sticker_helpers.h"

namespace game {

// ---- handlers on and off ------------------------------------------------------------------------

void BookItemScript::OnEnable() {
  // The host is fetched before joining but tested only after the handlers are added, so a null
  // host skips just the catch-up below.
  Book::BookHost *host = sticker::Host();
  if (EventHub *hub = listening_.Join()) {
    hub->UpdateItemStatus.Add(this, &BookItemScript::OnItemStatusUpdate);
    hub->OnSpecialRewardGrant.Add(this, &BookItemScript::OnItemRemoved);
    hub->OnPageTurnedUpdateItems.Add(this, &BookItemScript::OnPageTurned);
  }
  // A page spawned after items were worn shows them worn.
  if (!host) return;
  const AppliedItems &worn = host->WornItems();
  // A slot without an entry leaves the sticker as it is. With an entry, only the sticker whose
  // index equals it hides: if the slot holds 4, sticker 4 hides and sticker 5 shows.
  if (auto found = worn.find(bookItemTypeMain); found != worn.end()) {
    if (found->second == myItemIndex)
      Hide();
    else
      Show();
  }
}

void BookItemScript::OnDisable() {
  if (EventHub *hub = listening_.Leave()) {
    hub->UpdateItemStatus.Remove(this, &BookItemScript::OnItemStatusUpdate);
    hub->OnSpecialRewardGrant.Remove(this, &BookItemScript::OnItemRemoved);
    hub->OnPageTurnedUpdateItems.Remove(this, &BookItemScript::OnPageTurned);
  }
}

// ---- showing and hiding -------------------------------------------------------------------------

void BookItemScript::Hide() {
  // Only the picture and the collider go off. The object stays active, so its handlers stay
  // registered and a later event can bring it back through Show.
  if (engine::SpriteRenderer *img = myImg.get()) img->SetEnabled(false);
  if (engine::Collider2D *collider = myCollider.get()) collider->SetEnabled(false);
}

void BookItemScript::Show() {
  if (engine::SpriteRenderer *img = myImg.get()) img->SetEnabled(true);
  if (engine::Collider2D *collider = myCollider.get()) collider->SetEnabled(true);
}

bool BookItemScript::IsShown() const {
  const engine::SpriteRenderer *img = myImg.get();
  return img && img->enabled();
}

// ---- worn items ---------------------------------------------------------------------------------

void BookItemScript::OnItemStatusUpdate(BookItemTypeMain slot, int) {
  // The event's item index is ignored and the host's record decides, so the record must be written
  // before the event is raised.
  Book::BookHost *host = sticker::Host();
  if (!host) return;
  switch (UpdateWornSticker(host->WornItems(), slot, bookItemTypeMain, myItemIndex)) {
  case StickerVisibility::Hide: Hide(); break;
  case StickerVisibility::Show: Show(); break;
  case StickerVisibility::Unchanged: break;
  }
}

// ---- special dress ------------------------------------------------------------------------------

void BookItemScript::OnItemRemoved(engine::SpritePtr sprite) {
  if (!sprite) return;
  // No catalogue index is negative, so -1 marks the slot as empty, and stickers of this slot
  // enabled later show themselves. The sprite is only tested for null, not compared with this
  // sticker's own.
  if (Book::BookHost *host = sticker::Host()) host->WornItems()[bookItemTypeMain] = -1;
  Show();
}

// ---- page turns ---------------------------------------------------------------------------------

void BookItemScript::OnPageTurned() {
  engine::Transform *frame = Frame();
  if (!frame) return;
  // The delay grows with the frame's place among its siblings, so the page ripples: index 0 starts
  // at once, index 5 after 0.15 s.
  engine::tween::PunchScale(frame, {0.2f, 0.2f, 0}, 0.4f)
      .SetDelay(0.03f * static_cast<float>(frame->GetSiblingIndex()));
}

} // namespace game
