// Index: life cycle · showing and hiding · press · drag · release · placing · putting back
#include "game/makeup/eye_item_drag_controller.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/battle/battle_controller_link.h"
#include "game/book/doll/model_script.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/economy/interstitial_placements.h"
#include "game/makeup/makeup_level.h"
#include "game/state/analytics_names.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"

namespace game {

namespace {
using engine::Ease;
using engine::Vec3;
using Monetization::Runtime::GameAnalytics;
namespace tween = engine::tween;
namespace level = MakeUpLevel;

} // namespace

// ---- life cycle ---------------------------------------------------------------------------------

void EyeItemDragController::Awake() {
  myImg = gameObject()->GetComponent<engine::SpriteRenderer>();
  // The item's place in its slot; both ways back to the book end here.
  initialLocalPosition = transform()->localPosition();
  initialPosition = transform()->position();
}

void EyeItemDragController::OnEnable() {
  GameManager::UpdateItemStatus.Add(this, &EyeItemDragController::OnItemStatusUpdate);
  BattleEvents::UpdateItemStatus.Add(this, &EyeItemDragController::OnItemStatusUpdate);
  GameManager::OnPageTurnedUpdateItems.Add(this, &EyeItemDragController::OnPageTurned);
  BattleEvents::OnPageTurnedUpdateItems.Add(this, &EyeItemDragController::OnPageTurned);
  // Status events raised while the item was disabled did not reach it, so it compares its index
  // with the worn one afresh.
  if (level::WornIndex(bookItemTypeMain) == myItemIndex)
    AddItem_False();
  else
    RemoveItem_True();
}

void EyeItemDragController::OnDisable() {
  GameManager::UpdateItemStatus.Remove(this, &EyeItemDragController::OnItemStatusUpdate);
  BattleEvents::UpdateItemStatus.Remove(this, &EyeItemDragController::OnItemStatusUpdate);
  GameManager::OnPageTurnedUpdateItems.Remove(this, &EyeItemDragController::OnPageTurned);
  BattleEvents::OnPageTurnedUpdateItems.Remove(this, &EyeItemDragController::OnPageTurned);
  // A press does not outlive the page: drags and releases are ignored until the next press.
  pressed_ = false;
  MakeUpToolBase::OnDisable();
}

void EyeItemDragController::Start() {
  // Two targets are kept: myTargetItem is where a drop is tested, myEyeItemTarget is the doll's
  // layer that flies into place.
  myTargetItem = level::TargetAtDepth(bookItemType, transform()->localPosition().z);
  ModelScript *doll = level::Doll();
  // The layer is found through the item type's name. With no match the target stays null and
  // PlaceOnTheDoll dresses nothing.
  const auto layer = DollLayerFromName(BookItemTypeName(bookItemType));
  engine::SpriteRenderer *renderer = doll && layer ? doll->LayerSprite(*layer) : nullptr;
  myEyeItemTarget = renderer ? renderer->transform() : nullptr;
}

// ---- showing and hiding -------------------------------------------------------------------------

// Only a worn item of its own kind hides or shows it: a lipstick that happens to carry the same
// index leaves the lashes page alone.
void EyeItemDragController::OnItemStatusUpdate(BookItemTypeMain kind, int itemIndex) {
  if (kind != bookItemTypeMain) return;
  if (itemIndex == myItemIndex)
    AddItem_False();
  else
    RemoveItem_True();
}

void EyeItemDragController::AddItem_False() {
  // Only the renderer goes off. The object stays active, so it still hears status events and can
  // show itself again.
  if (engine::SpriteRenderer *img = myImg.get()) img->SetEnabled(false);
}

void EyeItemDragController::RemoveItem_True() {
  tween::Scale(transform(), 1.0f, 0.3f);
  if (engine::SpriteRenderer *img = myImg.get()) img->SetEnabled(true);
}

void EyeItemDragController::OnPageTurned() {
  engine::Transform *slot = transform()->parent();
  if (!slot) return;
  // The slots ripple in order: the first starts at once, the one at sibling index 5 after 0.15
  // seconds.
  tween::PunchScale(slot, {0.2f, 0.2f, 0}, 0.4f, 1, 1)
      .SetDelay(0.03f * static_cast<float>(slot->GetSiblingIndex()));
}

// ---- press --------------------------------------------------------------------------------------

void EyeItemDragController::OnPointerDown(engine::Vec2) {
  if (AppConstants.isRotatingBookPage) return;
  AppConstants.canFlipBook = false;
  // A disabled sprite means the item is worn, so its empty place cannot be picked up.
  if (AnyMakeUpToolBusy() || (myImg && !myImg->enabled())) return;
  pressed_ = true;
  Lift(true);
  // Taken again at each press, because the world position from Awake goes stale when a parent
  // moves. The hand comes to this point and goes back to it.
  initialPosition = transform()->position();
  level::PlaySfx(&GameSoundSFX::ItemPickSound);
  if (engine::Transform *slot = transform()->parent()) {
    // The dip is 4% of the slot's own scale: a slot at 0.5 dips by 0.02.
    const Vec3 scale = slot->localScale();
    tween::PunchScale(slot, {-0.04f * scale.x, -0.04f * scale.y, 0}, 1, 1, 1);
  }
  // Clearing checkIfDragged lets the next OnDrag take its opening branch, which lifts the item and
  // sets isDragging.
  Invoke("CanDrag", 0.1f, [this] {
    checkIfDragged = false;
    if (HandDragManager *hand = level::DragHand()) hand->HandHoldAnim();
  });
  if (HandDragManager *hand = level::DragHand())
    hand->HandIn(initialPosition + kHandOffset, [self = engine::Ref<EyeItemDragController>(this)] {
      EyeItemDragController *item = self.get();
      if (!item) return;
      level::PlaySfx(&GameSoundSFX::ItemDropSound);
      // Ends a scale still running on the item, which would otherwise compete with the lift below.
      tween::Kill(item->transform());
      tween::Scale(item->transform(), Vec3{kLiftedScale, kLiftedScale, 1},
                   level::SfxLength(&GameSoundSFX::ItemDropSound))
          .SetEase(Ease::Linear);
      if (HandDragManager *h = level::DragHand()) h->ScaleUp();
      item->checkIfDragged = false;
    });
}

// ---- drag ---------------------------------------------------------------------------------------

void EyeItemDragController::OnDrag(engine::Vec2 screen) {
  if (!pressed_ || AppConstants.isRotatingBookPage || AnyMakeUpToolBusy()) return;
  Vec3 point;
  // The pointer is projected at the item's own depth, so dragging does not change its z. With no
  // point found, this step is skipped.
  if (!level::PointerToWorld(screen, transform()->position().z, point)) return;
  if (!checkIfDragged) {
    tween::Kill(transform());
    tween::Scale(transform(), Vec3{kLiftedScale, kLiftedScale, 1}, 0.2f).SetEase(Ease::Linear);
    if (HandDragManager *hand = level::DragHand()) hand->ScaleUp();
    checkIfDragged = true;
    isDragging = true;
  } else if (!isDragging) {
    // Just after a new press checkIfDragged may still be true from the last drag. The item then
    // stays put until CanDrag or the hand's arrival clears it.
    return;
  }
  // Every pointer move replaces the previous short move, so the item heads for the latest point
  // only.
  dragTween.Kill();
  dragTween = tween::Move(transform(), point, 0.1f).SetEase(Ease::Linear);
  if (HandDragManager *hand = level::DragHand()) {
    // The same offset and the same 0.1 seconds as the item's move keep the hand on it.
    const Vec3 grip = point + kHandOffset;
    hand->FollowItemWithLerp(grip.x, grip.y, grip.z, 0.1f);
  }
}

// ---- release ------------------------------------------------------------------------------------

void EyeItemDragController::OnPointerUp(engine::Vec2 screen) {
  if (!pressed_ || AppConstants.isRotatingBookPage || AnyMakeUpToolBusy()) return;
  // Cleared first, so one press leads to one release.
  pressed_ = false;
  // Held until the item is back in the book: PlaceBackToBook releases it after a drop on the doll,
  // the end of the return move after a miss.
  TakeBusy(MakeUpTool::EyeItem);
  if (level::IsDroppedOn(*transform(), myTargetItem.get(), level::kToolDropRadius))
    PlaceOnTheDoll(screen);
  else
    PlaceItemBack();
  isDragging = false;
  if (HandDragManager *hand = level::DragHand()) hand->ScaleDown();
}

// ---- placing ------------------------------------------------------------------------------------

void EyeItemDragController::PlaceOnTheDoll(engine::Vec2 screen) {
  if (HandDragManager *hand = level::DragHand()) tween::Kill(hand->transform());
  if (engine::Transform *face = myTargetItem.get()) level::ShowParticles(face->position());
  // Scheduled before the early return below, so the item goes back and the busy state ends even
  // when there is no doll or layer to dress.
  Invoke("PlaceItemToTheCharacter", 0.15f, [this] { PlaceItemToTheCharacter(); });
  engine::Transform *layer = myEyeItemTarget.get();
  ModelScript *doll = level::Doll();
  if (!layer || !doll) return;
  level::PlaySfx(&GameSoundSFX::ItemApplySound);
  // Place and scale are read before the layer is moved to the finger; read later, they would send
  // the flight to the wrong end.
  const Vec3 home = layer->position();
  const Vec3 scale = layer->localScale();
  if (HandDragManager *hand = level::DragHand()) {
    const Vec3 grip = home + kHandOffset;
    hand->FollowItemWithLerp(grip.x, grip.y, hand->transform()->position().z, 0.25f);
  }
  doll->ApplyClothingItem(bookItemType, bookItemTypeMain, targetItemSprite, myItemIndex);
  // The layer flies from the finger into its place, a size too big at first.
  Vec3 pointer{};
  level::PointerToWorld(screen, 0, pointer);
  // A layer of scale 1 starts at 1.21 and shrinks to 1 while it flies.
  layer->SetLocalScale({1.21f * scale.x, 1.21f * scale.y, scale.z});
  layer->SetPosition({pointer.x, pointer.y, 0});
  const engine::Ref<engine::Transform> layerRef(layer);
  tween::Move(layer, home, 0.25f).SetEase(Ease::Linear).OnComplete([layerRef, home] {
    if (HandDragManager *hand = level::DragHand()) hand->HandReleaseAnim();
    if (layerRef) layerRef->SetPosition(home);
  });
  tween::Scale(layer, scale, 0.25f).SetEase(Ease::Linear).OnComplete([layerRef, scale] {
    if (layerRef) layerRef->SetLocalScale(scale);
    // Outside the check on the layer, so the book can be turned again even if the layer is gone by
    // now.
    AppConstants.canFlipBook = true;
  });
  // Raised at the drop, without waiting for the layer to land.
  level::RaiseToolComplete(bookItemType);
  GameAnalytics::NewDesignEvent(AnalyticsNames::LevelEvent(
      level::LevelNumber(), ":MakeUp:" + std::string(BookItemTypeName(bookItemType))));
  level::ReportMakeUpKind(bookItemTypeMain);
}

void EyeItemDragController::PlaceItemToTheCharacter() {
  const bool skipLevelOne =
      GamePrefs::Get(PrefKeys::SkipLevel1AD) == 1 && level::LevelNumber() <= 1;
  // The ad needs both test settings at 0. With SkipLevel1AD at 1, level 1 shows none and level 2
  // does.
  if (GamePrefs::Get(PrefKeys::ShowIntAdOnlyAtNextTest) == 0 && !skipLevelOne &&
      GamePrefs::Get(PrefKeys::TimerAdsTestPrefVal) == 0)
    Invoke("ShowTimerAdOnTest", 0.45f, [this] { ShowTimerAdOnTest(); });
  PlaceBackToBook();
  if (HandDragManager *hand = level::DragHand()) hand->HandOut(0.55f);
}

void EyeItemDragController::ShowTimerAdOnTest() {
  ShowInterstitialUnlessStopped(Placements::InGameMakeUp);
}

void EyeItemDragController::PlaceBackToBook() {
  Lift(false);
  ReleaseBusy();
  // Both kills come before the position is set, since a move still running would carry the item
  // off again.
  dragTween.Kill();
  tween::Kill(transform());
  transform()->SetLocalPosition(initialLocalPosition);
  transform()->SetLocalScale({1, 1, 1});
}

// ---- putting back -------------------------------------------------------------------------------

void EyeItemDragController::PlaceItemBack() {
  level::PlaySfx(&GameSoundSFX::ItemDropSound);
  // The last drag move would otherwise pull against the return move below.
  dragTween.Kill();
  tween::Scale(transform(), 1.0f, level::SfxLength(&GameSoundSFX::ItemDropSound));
  // Moves in the slot's own space, so the item finds its place wherever the slot is.
  tween::LocalMove(transform(), initialLocalPosition, 0.2f)
      .SetEase(Ease::Linear)
      .OnComplete([self = engine::Ref<EyeItemDragController>(this)] {
        EyeItemDragController *item = self.get();
        if (!item) return;
        AppConstants.canFlipBook = true;
        // Released only on landing. A press in mid-flight would record a wrong initialPosition,
        // and the busy state turns it away.
        item->ReleaseBusy();
        item->Lift(false);
      });
  level::DragHandReturns(initialPosition + kHandOffset);
}

} // namespace game
