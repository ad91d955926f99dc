// BookItemScript: one clothing sticker on a page of the sticker book. The player presses it, the
// drag hand comes and grips it, the player drags it over the doll and lets go: close enough to
// the doll's layer for its kind it is worn (and hides on the page until another item takes its
// slot); anywhere else it flies back. A locked sticker is unlocked by a tap: a rewarded video or
// 100 coins, and the book's data file keeps it free from then on.
//
// The sticker is a sprite on its frame (its parent) inside a page face; presses reach it
// through its collider, so a hidden sticker (renderer and collider off) cannot be touched.
//
// Index: scene-wired fields · run-time fields · pointer · handlers · life cycle
// Sources: book_item_script.cpp (creation, press, drag, release, drops),
// book_item_script_unlock.cpp (locks, badges, unlocking), book_item_script_events.cpp (worn
// items, special dress, page turns).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "game/book/book_host.h"
#include "game/book/doll/model_script.h"
#include "game/state/book_item_type.h"
#include "game/state/item_data.h"

#include <cstdint>
#include <functional>
#include <map>

namespace engine {
class Camera;
}

namespace game {

class BookItemScript : public engine::Behaviour<BookItemScript>,
                       public engine::ColliderPointerHandler {
public:
  // ---- scene-wired ------------------------------------------------------------------------------
  BookItemType bookItemType = BookItemType::TopsSmall;
  BookItemTypeMain bookItemTypeMain = BookItemTypeMain::Top; // a large top may become OnePiece
  std::int32_t myItemIndex = 0;       // its record in the book's catalogue; its identity when worn
  engine::SpritePtr targetItemSprite; // what the doll wears

  // ---- run-time -----------------------------------------------------------------------------
  engine::Ref<engine::Transform> myTargetItem; // the doll's layer for bookItemType, on start
  engine::Ref<engine::SpriteRenderer> myTargetItemSpr;
  engine::Ref<engine::SpriteRenderer> myImg; // the sticker's picture, found when created
  engine::Ref<engine::Collider2D> myCollider;
  engine::Vec3 initialLocalPosition{}, initialPosition{}; // on the page; world again per press
  engine::Vec2 itemMaxScale{1.355753f, 1.355753f};        // while held
  engine::Vec3 offset{-0.3f, -0.2f, 0};                   // where the hand holds it
  float applyRadius = 0.05f;                              // see sticker_drop.h
  float dropDuration = 0;                                 // the item-drop sound's length
  bool isItemLocked = false;
  LockType itemLockType = LockType::Free;
  std::int32_t coins = 100;                                   // price of a coin lock
  engine::Ref<engine::GameObject> rewardedHudObj, coinHudObj; // the lock badge on the frame
  bool isDragging = false;
  bool checkIfDragged = true;         // while set a drag event does not yet start the drag
  static inline bool isInUse = false; // some sticker is being handled (per level)
  engine::Sequence scaleSequence;     // the skateboard's idle pulse
  engine::Tween moveTween;            // the running follow move

  // Sorting layers of the sticker's picture: on its page, and above the book while held.
  static constexpr int kOnPageLayer = 0;
  static constexpr int kHeldLayer = 1;

  // ---- pointer (the collider's presses call these with the pointer's play-area position) -----
  void OnPointerDown(engine::Vec2 screen);
  void OnDrag(engine::Vec2 screen);
  void OnPointerUp(engine::Vec2 screen);
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // ---- operations ---------------------------------------------------------------------------
  // The unlock, paid for with `price` coins (0: a watched video): every step runs, a failing one
  // is logged. False, with nothing changed, when the wallet does not hold the price.
  bool SaveItemStatus(int price = 0);
  // What a rewarded video calls when it pays: the unlock, saved even when the sticker's page (or
  // its level) is gone by then; only the flourish needs the sticker.
  std::function<void()> UnlockOnReward();
  void Hide(); // off the page's picture and untouchable, still in its place
  void Show();
  bool IsShown() const;

  // ---- handlers -------------------------------------------------------------------------------
  void OnItemStatusUpdate(BookItemTypeMain slot, int itemIndex); // reads the host's record
  void OnItemRemoved(engine::SpritePtr sprite);
  void OnPageTurned();

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  void LoadLockState();
  void AddLockBadge();
  void StartIdlePulse();
  void StopIdlePulse();
  void PickUp();
  void CanDrag();
  void TapLocked();
  void PlaceItemOnTheDoll(engine::Vec2 screen, const engine::Camera &camera);
  void SnapLayer(engine::Transform &layer, const ModelScript::LayerRest &rest,
                 engine::Vec3 pointer);
  void PlaceItemToTheCharacter();
  void PlaceItemBack();
  void BackOnPage(); // drawn among the page again, without the held look
  engine::Transform *Frame() const { return transform()->parent(); }

  Book::HostListening listening_;
  bool pressed_ = false;     // this sticker took the current press
  engine::Vec2 lastPointer_; // where the last drag was taken, to skip frames without movement
  engine::Vec3 dragPoint_;   // the world point the sticker is moving to
};

} // namespace game
