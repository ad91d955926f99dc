/*
 * Keeps an on/off state and mirrors it in the check mark's tint alpha; clicks go through the
 * notifying setter, while enabling and starting only refresh the mark.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  // Compared before the store, so setting the current value again raises nothing.
  const bool changed = on != isOn_;
  SetIsOnWithoutNotify(on);
  if (changed) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckMark();
}

void Toggle::OnPointerClick(const PointerEventData &) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckMark();
}

// Again once the builder has wired the check mark.
void Toggle::Start() { ShowCheckMark(); }

void Toggle::ShowCheckMark() {
  if (Graphic *g = graphic.get()) g->SetTint(g->tint().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

} // namespace engine::ui
