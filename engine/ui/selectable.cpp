#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// A copy starts released, whatever the original was doing.
Selectable::Selectable(const Selectable &other)
    : Component(other), interactable(other.interactable), targetGraphic(other.targetGraphic),
      normalTint(other.normalTint), pressedTint(other.pressedTint),
      disabledTint(other.disabledTint) {}

bool Selectable::IsInteractable() const {
  return interactable && GroupStateOf(*gameObject()).interactable;
}

void Selectable::OnPointerDown(const PointerEventData &) {
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData &) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic *g = targetGraphic.get()) g->SetTint(normalTint);
}

// Groups and the flag may change anywhere in the frame; the tint catches up before drawing.
void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
  Graphic *g = targetGraphic.get();
  if (!g) return;
  const bool live = IsInteractable();
  if (!live) pressed_ = false;
  g->SetTint(!live ? disabledTint : pressed_ ? pressedTint : normalTint);
}

} // namespace engine::ui
