/*
 * Turns a pointer click into onClick while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData &) {
  if (IsInteractable()) onClick.Invoke();
}

} // namespace engine::ui
