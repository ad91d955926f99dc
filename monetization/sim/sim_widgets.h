// The pieces the simulated SDKs' own screens are built from (the consent form, the test
// advert): a dark text and a coloured button with its label.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace Monetization::Runtime::Sim {

inline constexpr engine::ui::RectDef kStretch{
    .anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

engine::ui::Text *AddText(engine::Transform *parent, const char *name, engine::ui::RectDef rect,
                          const char *text, int size);
// A 640×150 button centred at `at`.
engine::ui::Button *AddButton(engine::Transform *parent, const char *name, engine::Vec2 at,
                              const char *label, engine::Color color);

} // namespace Monetization::Runtime::Sim
