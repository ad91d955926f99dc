// EyeItemDragController: a false-lash or coloured-lens sticker of the makeup book. Dragged onto
// the face, the doll's lash (or lens) layer takes its picture and flies from the finger into
// place at once (no rubbing), and the sticker snaps back to its slot, hidden while it is the
// one worn. In story levels a placed sticker may be followed by an interstitial.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "game/makeup/makeup_tool.h"
#include "game/state/book_item_type.h"

#include <cstdint>

namespace game {

class EyeItemDragController : public engine::Behaviour<EyeItemDragController, MakeUpToolBase> {
public:
  static inline bool &isItemReadyToPlace = MakeUpToolFlags::isItemReadyToPlace;

  // Scene-wired.
  BookItemType bookItemType = BookItemType::EyeLashes;             // or EyeLenses
  BookItemTypeMain bookItemTypeMain = BookItemTypeMain::EyeLashes; // or EyeLenses
  std::int32_t myItemIndex = 0;
  engine::SpritePtr targetItemSprite; // what the doll's layer takes

  // Run-time.
  engine::Ref<engine::SpriteRenderer> myImg;      // the sticker's picture
  engine::Ref<engine::Transform> myTargetItem;    // the face
  engine::Ref<engine::Transform> myEyeItemTarget; // the doll's layer of this kind
  engine::Vec3 initialLocalPosition{}, initialPosition{};
  bool checkIfDragged = true;
  bool isDragging = false;
  engine::Tween dragTween;

  static constexpr engine::Vec3 kHandOffset{0.7f, 0, 0}; // the hand holds it to its right
  static constexpr float kLiftedScale = 1.1f;

  void OnPointerDown(engine::Vec2 screen) override;
  void OnDrag(engine::Vec2 screen) override;
  void OnPointerUp(engine::Vec2 screen) override;

  void OnItemStatusUpdate(BookItemTypeMain kind, int itemIndex);
  void OnPageTurned();
  void AddItem_False();   // hidden: it is the one worn
  void RemoveItem_True(); // back in view

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  void PlaceOnTheDoll(engine::Vec2 screen);
  void PlaceItemToTheCharacter();
  void PlaceBackToBook();
  void PlaceItemBack();
  void ShowTimerAdOnTest();

  bool pressed_ = false;
};

} // namespace game
