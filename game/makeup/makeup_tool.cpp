/*
 * Turns collider events into pointer calls with a finger position, and keeps the state a tool
 * needs between them: the last position, busy-flag ownership and the finger's rub travel.
 * Disabling the tool drops the rub and the flag.
 */
#include "game/makeup/makeup_tool.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/makeup/makeup_level.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {

void MakeUpToolBase::OnMouseDown() {
  lastPointer_ = engine::Input::pointerPosition();
  OnPointerDown(lastPointer_);
}

void MakeUpToolBase::OnMouseDrag() {
  const engine::Vec2 pointer = engine::Input::pointerPosition();
  // A finger held still gives no OnDrag, so rub travel and follow tweens come from real movement.
  if (pointer.x == lastPointer_.x && pointer.y == lastPointer_.y) return;
  lastPointer_ = pointer;
  OnDrag(pointer);
}

void MakeUpToolBase::OnMouseUp() { OnPointerUp(engine::Input::pointerPosition()); }

void MakeUpToolBase::OnDisable() {
  ForgetFingerRub();
  ReleaseBusy();
}

void MakeUpToolBase::TakeBusy(MakeUpTool tool) {
  tool_ = tool;
  owned_ = true;
  SetBusy(tool, true);
}

void MakeUpToolBase::ReleaseBusy() {
  // Without this test a tool being disabled could clear a flag another tool had set.
  if (!owned_) return;
  owned_ = false;
  SetBusy(tool_, false);
}

// The first contact only stores x; later calls add the distance moved, in either direction. An
// amplitude of 0.2 is raised to 0.5, so 4 * 0.5 = 2 units are needed; 0.8 needs 3.2.
bool MakeUpToolBase::FingerRubDone(const engine::Transform *target, float tipAbove, float x,
                                   float amplitude) {
  const engine::Vec3 tip = transform()->position() + engine::Vec3{0, tipAbove, 0};
  if (!MakeUpLevel::IsDroppedOn(tip, target, MakeUpLevel::kTubeDropRadius)) return false;
  if (!rubbing_) MakeUpLevel::PlaySfx(&GameSoundSFX::MakeUpApplyingSound);
  if (rubbing_) rubTravel_ += std::fabs(x - lastRubX_);
  rubbing_ = true;
  lastRubX_ = x;
  return rubTravel_ >= kRubStrokes * std::max(amplitude, kMinStroke);
}

void MakeUpToolBase::ForgetFingerRub() {
  rubbing_ = false;
  rubTravel_ = 0;
}

void MakeUpToolBase::Lift(bool lifted) {
  const std::function<void(engine::Transform &)> walk = [&](engine::Transform &node) {
    for (const auto &component : node.gameObject()->components())
      if (auto *sprite = dynamic_cast<engine::SpriteRenderer *>(component.get()))
        sprite->sortingLayer = lifted ? kLiftedLayer : kRestLayer;
    for (engine::Transform *child : node.children()) walk(*child);
  };
  walk(*transform());
}

} // namespace game
