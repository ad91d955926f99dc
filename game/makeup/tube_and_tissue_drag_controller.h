// TubeAndTissueDragController: the face-cream tube and the tissue of the makeup screen, told
// apart by their kind. The makeup hand takes the tool; dropped on the face it is rubbed there
// side to side. The tube washes the face once (the freckles fade) and opens the makeup book;
// the tissue wipes off the most recent makeup kind, once per use, as often as the player likes.
//
// Index: scene-wired · run-time · pointer · operations
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"
#include "game/makeup/makeup_tool.h"
#include "game/state/book_item_type.h"

#include <cstdint>
#include <functional>

namespace game {

class TubeAndTissueDragController
    : public engine::Behaviour<TubeAndTissueDragController, MakeUpToolBase> {
public:
  static inline engine::Ref<TubeAndTissueDragController> instance; // the last one created
  static inline bool &isFaceTubeOrTissueApplying = MakeUpToolFlags::isFaceTubeOrTissueApplying;

  // ---- scene-wired ------------------------------------------------------------------------------
  BookItemType bookItemType = BookItemType::Tube;             // or Tissue
  BookItemTypeMain bookItemTypeMain = BookItemTypeMain::Tube; // or Tissue
  std::int32_t myItemIndex = 0;
  engine::Ref<engine::GameObject> myTubeHandIndicator; // the pointing hint; may be absent
  engine::Ref<engine::SpriteRenderer> tissueImg;       // the tissue's unfolded sheet

  // ---- run-time ---------------------------------------------------------------------------------
  engine::Ref<engine::Transform> myTargetItem; // the face; the tissue aims at what it wipes
  engine::Vec3 initialPosition{};
  bool isInit = false;
  bool isCompleted = false;
  bool CloseIndicator = false;
  bool checkIfDragged = true;
  bool isDragging = false;
  engine::Tween dragTween;
  float amplitude_X = 1, frequency_X = 1;
  float amplitude_Y = 0, frequency_Y = 0;

  // ---- pointer ----------------------------------------------------------------------------------
  void OnPointerDown(engine::Vec2 screen) override;
  void OnDrag(engine::Vec2 screen) override;
  void OnPointerUp(engine::Vec2 screen) override;

  // ---- operations -------------------------------------------------------------------------------
  void ShowIndicator();
  void HideHandIndicator();
  void ActivePageFlipping();

protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

private:
  bool IsTube() const { return bookItemType == BookItemType::Tube; }
  bool Refused() const; // the guards of a press and a drag
  void ApplyTube(bool fingerRubbed);
  void WipeWithTissue(bool fingerRubbed);
  void Release(bool fingerRubbed);
  // The rub by itself, unless the finger has rubbed already; then onComplete at once.
  engine::Routine Rub(bool fingerRubbed, std::function<void()> onComplete);
  void PlaceItemBack(std::function<void()> onComplete);

  bool pressed_ = false;
};

} // namespace game
