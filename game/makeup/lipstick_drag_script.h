// LipstickDragScript: one lipstick of the makeup book, with its cap. A press opens its cap (and
// closes every other one), the drag hand takes it to the lips, where it is rubbed while the
// colour fades in, and brings it back to its slot. One lipstick of the page opens its cap when
// the page first shows; the book's pointing hint guides a first-time player until a lipstick
// has been applied.
//
// Index: statics · scene-wired · run-time · pointer · operations
#pragma once

#include "engine/core/math.h"
#include "engine/event/event.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"
#include "game/makeup/makeup_tool.h"
#include "game/state/book_item_type.h"

#include <cstdint>
#include <functional>

namespace game {

class LipstickDragScript : public engine::Behaviour<LipstickDragScript, MakeUpToolBase> {
public:
  // ---- statics
  // ------------------------------------------------------------------------------------
  static bool IsLipstickBusy() { return BusyFlagOf(MakeUpTool::Lipstick); }
  static inline bool &handTutorialShown = MakeUpToolFlags::handTutorialShown;
  static inline engine::Event<> OnLipstickDeSelect; // every lipstick closes its cap

  // ---- scene-wired
  // --------------------------------------------------------------------------------
  BookItemType bookItemType = BookItemType::Lipstick;
  BookItemTypeMain bookItemTypeMain = BookItemTypeMain::Lipstick;
  std::int32_t myItemIndex = 0;
  engine::Color targetItemColor = engine::Color::White();
  engine::SpritePtr targetSprite; // the lips' picture
  engine::Ref<engine::Transform> lipstickCap;
  bool isDefaultLipstick = false;

  // ---- run-time
  // -----------------------------------------------------------------------------------
  engine::Ref<engine::Transform> myTargetItem;                 // the doll's lipstick layer
  engine::Vec3 lipstickCapClosedPos{}, lipstickCapOpenedPos{}; // local
  engine::Vec3 lipstickCapClosedRot{}, lipstickCapOpenedRot{}; // local Euler angles
  bool isOpenedDefault = false;
  bool isReadyToPick = false;
  engine::Vec3 initialLocalPosition{}, initialPosition{};
  bool isInit = false;
  engine::Vec3 offset{-0.3f, -0.2f, 0};
  float amplitude_X = 0.3f, frequency_X = 4;
  float amplitude_Y = 0, frequency_Y = 0;
  bool checkIfDragged = true;
  bool isDragging = false;
  engine::Tween dragTween;

  static constexpr float kCapLift = 1.1f;   // units the open cap rises
  static constexpr float kCapTurn = -20;    // degrees the open cap turns
  static constexpr float kBelowLips = 1.2f; // the tip is this far above the lipstick's origin

  // ---- pointer
  // ------------------------------------------------------------------------------------
  void OnPointerDown(engine::Vec2 screen) override;
  void OnDrag(engine::Vec2 screen) override;
  void OnPointerUp(engine::Vec2 screen) override;

  // ---- operations
  // ---------------------------------------------------------------------------------
  void SelectLipstick();
  void DeSelectLipstick();
  void CanDrag();
  void PlaceItemBack(std::function<void()> onComplete);
  void ShowSwipeHandTutorial();
  void ShowTutorialHandAgain();
  void OnPageFlipped();

protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  bool Blocked() const; // a page turns, or a tool works
  void ShowHint(bool shown);
  void Release(bool fingerRubbed);
  engine::Routine Rub(bool fingerRubbed); // by itself, unless the finger has rubbed already
  void MoveCap(engine::Vec3 position, engine::Vec3 rotation, bool opening);

  bool started_ = false; // the cap's poses are known
  bool pressed_ = false;
};

} // namespace game
