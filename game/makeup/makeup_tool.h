// What every draggable makeup tool shares: the finger reaches it through its collider (press,
// drag every frame the finger moves, release), its picture is lifted above the book while it
// is held and set back on its page at rest, and it owns its busy flag while it works, so a tool
// disabled mid-work (a page turned away, the book closed, the scene left) never leaves the
// flag set behind it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/sprite_renderer.h"
#include "game/makeup/makeup_statics.h"

namespace game {

class MakeUpToolBase : public engine::Component, public engine::ColliderPointerHandler {
public:
  // Play-area positions of the finger.
  virtual void OnPointerDown(engine::Vec2 screen) = 0;
  virtual void OnDrag(engine::Vec2 screen) = 0;
  virtual void OnPointerUp(engine::Vec2 screen) = 0;

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // Sorting layers of the tool's pictures: on the page, and above everything while lifted.
  static constexpr int kRestLayer = 0;
  static constexpr int kLiftedLayer = 1;

protected:
  void OnDisable() override; // gives its busy flag back

  // The flag is this tool's while it works; only the tool that set it clears it.
  void TakeBusy(MakeUpTool tool);
  void ReleaseBusy();
  bool OwnsBusy() const { return owned_; }
  // Every picture on this object and below it, lifted or at rest.
  void Lift(bool lifted);

  // Rubbing with the finger: while the tool's tip (`tipAbove` over its origin) is on its target
  // by the tube's close measure, the finger's sideways travel (world units) counts; true once it
  // reaches kRubStrokes strokes of the tool's rub amplitude (at least kMinStroke), the rub the
  // tool would otherwise make by itself. Leaving the target keeps what was counted.
  bool FingerRubDone(const engine::Transform *target, float tipAbove, float x, float amplitude);
  bool FingerRubStarted() const { return rubbing_; }
  void ForgetFingerRub();
  static constexpr int kRubStrokes = 4;
  static constexpr float kMinStroke = 0.5f;

private:
  engine::Vec2 lastPointer_{-1, -1};
  MakeUpTool tool_ = MakeUpTool::TubeOrTissue;
  bool owned_ = false;
  bool rubbing_ = false;
  float rubTravel_ = 0;
  float lastRubX_ = 0;
};

} // namespace game
