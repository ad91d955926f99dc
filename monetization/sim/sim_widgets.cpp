/*
 * Builds a label or a labelled button under a given parent; AddButton gets its label from AddText.
 */
#include "monetization/sim/sim_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Monetization::Runtime::Sim {

namespace ui = ::engine::ui;

ui::Text *AddText(engine::Transform *parent, const char *name, ui::RectDef rect, const char *text,
                  int size) {
  auto *label = ui::CreateUiObject(name, parent, rect)->AddComponent<ui::Text>();
  label->text = text;
  label->fontSize = size;
  label->SetColor({0.15f, 0.15f, 0.2f, 1});
  // Leaves taps to what lies behind the text, such as the button it labels.
  label->raycastTarget = false;
  return label;
}

ui::Button *AddButton(engine::Transform *parent, const char *name, engine::Vec2 at,
                      const char *label, engine::Color color) {
  engine::GameObject *object =
      ui::CreateUiObject(name, parent, {.anchoredPosition = at, .sizeDelta = {640, 150}});
  object->AddComponent<ui::Image>()->SetColor(color);
  // Stretched to the button's rectangle, so the label follows its size without numbers of its own.
  AddText(object->transform(), "Label", kStretch, label, 52);
  return object->AddComponent<ui::Button>();
}

} // namespace Monetization::Runtime::Sim
