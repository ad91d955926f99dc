// The base of the controls (buttons, sliders, toggles): whether they react, and the tint they
// put on their target graphic for it. A control reacts when its own `interactable` is on and
// every canvas group above it is interactable; the tint follows by the end of the frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
  bool interactable = true;
  Ref<Graphic> targetGraphic; // tinted by state; none: nothing is tinted
  Color normalTint = Color::White();
  Color pressedTint = Color::FromBytes(200, 200, 200);
  Color disabledTint = Color::FromBytes(200, 200, 200, 128);

  // Own flag and every canvas group above.
  bool IsInteractable() const;
  // Held down by the finger since a press on it while it was interactable.
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData &eventData) override;
  void OnPointerUp(const PointerEventData &eventData) override;

protected:
  Selectable() = default;
  Selectable(const Selectable &other);
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void ApplyTint();

private:
  bool pressed_ = false;
};

} // namespace engine::ui
