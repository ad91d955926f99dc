// Buttons: a click when the finger lifts over the button it pressed, while it is interactable.
//
//   auto *button = object->AddComponent<ui::Button>();
//   button->targetGraphic = object->GetComponent<ui::Image>();
//   button->onClick.AddListener(this, &UiManager::PlayBtnMainMenu);
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Button : public Behaviour<Button, Selectable>, public PointerClickHandler {
public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData &eventData) override;
};

} // namespace engine::ui
