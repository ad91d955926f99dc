// Toggles: a switch flipped by a click, with a check mark graphic that shows while it is on
// (through the graphic's tint alpha, so that its own colour and fades stay the content's).
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Toggle : public Behaviour<Toggle, Selectable>, public PointerClickHandler {
public:
  Ref<Graphic> graphic; // the check mark
  // Raised with the new state whenever it changes, by a click or by SetIsOn.
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData &eventData) override;

protected:
  void OnEnable() override;
  void Start() override;

private:
  void ShowCheckMark();

  bool isOn_ = true;
};

} // namespace engine::ui
