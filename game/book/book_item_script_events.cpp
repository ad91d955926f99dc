// Index: handlers on and off · showing and hiding · worn items · special dress · page turns
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/book/book_item_script.h"
#include "game/book/doll/doll_links.h"
#include "game/book/doll/worn_items.h"
#include "game/story/game_manager.h"

namespace game {

// ---- handlers on and off ------------------------------------------------------------------------

void BookItemScript::OnEnable() {
  GameManager::UpdateItemStatus.Add(this, &BookItemScript::OnItemStatusUpdate);
  GameManager::OnSpecialRewardGrant.Add(this, &BookItemScript::OnItemRemoved);
  GameManager::OnPageTurnedUpdateItems.Add(this, &BookItemScript::OnPageTurned);
  BattleEvents::UpdateItemStatus.Add(this, &BookItemScript::OnItemStatusUpdateBattle);
  BattleEvents::OnSpecialRewardGrant.Add(this, &BookItemScript::OnItemRemoved);
  BattleEvents::OnPageTurnedUpdateItems.Add(this, &BookItemScript::OnPageTurned);

  // A page spawned after items were worn shows them worn.
  if (GameManager *story = GameManager::instance.get()) {
    auto worn = story->AppliedItemsData.find(bookItemTypeMain);
    if (worn != story->AppliedItemsData.end()) {
      if (worn->second == myItemIndex)
        Hide();
      else
        Show();
    }
  }
}

void BookItemScript::OnDisable() {
  GameManager::UpdateItemStatus.Remove(this, &BookItemScript::OnItemStatusUpdate);
  GameManager::OnSpecialRewardGrant.Remove(this, &BookItemScript::OnItemRemoved);
  GameManager::OnPageTurnedUpdateItems.Remove(this, &BookItemScript::OnPageTurned);
  BattleEvents::UpdateItemStatus.Remove(this, &BookItemScript::OnItemStatusUpdateBattle);
  BattleEvents::OnSpecialRewardGrant.Remove(this, &BookItemScript::OnItemRemoved);
  BattleEvents::OnPageTurnedUpdateItems.Remove(this, &BookItemScript::OnPageTurned);
}

// ---- showing and hiding -------------------------------------------------------------------------

void BookItemScript::Hide() {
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

void BookItemScript::ApplyWornUpdate(std::map<BookItemTypeMain, int> &record,
                                     BookItemTypeMain slot) {
  switch (UpdateWornSticker(record, slot, bookItemTypeMain, myItemIndex)) {
  case StickerVisibility::Hide: Hide(); break;
  case StickerVisibility::Show: Show(); break;
  case StickerVisibility::Unchanged: break;
  }
}

void BookItemScript::OnItemStatusUpdate(BookItemTypeMain slot, int) {
  if (GameManager *story = GameManager::instance.get())
    ApplyWornUpdate(story->AppliedItemsData, slot);
}

void BookItemScript::OnItemStatusUpdateBattle(BookItemTypeMain slot, int) {
  if (BattleControllerLink *battle = BattleControllerLink::Instance.get())
    ApplyWornUpdate(battle->AppliedItemsData, slot);
}

// ---- special dress ------------------------------------------------------------------------------

void BookItemScript::OnItemRemoved(engine::SpritePtr sprite) {
  if (!sprite) return;
  if (GameManager *story = GameManager::instance.get())
    story->AppliedItemsData[bookItemTypeMain] = -1;
  Show();
}

// ---- page turns ---------------------------------------------------------------------------------

void BookItemScript::OnPageTurned() {
  engine::Transform *frame = Frame();
  if (!frame) return;
  engine::tween::PunchScale(frame, {0.2f, 0.2f, 0}, 0.4f)
      .SetDelay(0.03f * static_cast<float>(frame->GetSiblingIndex()));
}

} // namespace game
