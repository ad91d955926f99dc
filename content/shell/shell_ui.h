// The look the shell's screens share: the pastel palette, the backdrop, texts, pill buttons and
// the fade cover with the scene's loader. Art is rasterised at the size it is shown.
#pragma once

#include "content/common/ui_kit.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace content::shell {

namespace colors {
inline constexpr engine::Color kInk = engine::Color::FromBytes(107, 66, 94);
inline constexpr engine::Color kSoftInk = engine::Color::FromBytes(150, 112, 138);
inline constexpr engine::Color kSky = engine::Color::FromBytes(253, 227, 238);
inline constexpr engine::Color kCover = engine::Color::FromBytes(253, 222, 235);
inline constexpr engine::Color kDim = engine::Color::FromBytes(120, 72, 110, 90);
} // namespace colors

using kit::AddText;
using kit::kStretch;

// A rect of `size` whose centre sits `offset` from the parent's centre (y up).
engine::ui::RectDef Centered(engine::Vec2 offset, engine::Vec2 size);

// shell/NAME.svg at width x height pixels.
inline constexpr kit::ArtFolder Art{"shell"};

// A camera clearing to the sky colour and a root canvas with the backdrop picture.
engine::GameObject *AddScreen(const char *canvasName);

// A pill button (art "button_pink", "button_mint", "button_lilac") with a white label.
engine::ui::Button *AddPillButton(const char *name, engine::Transform *parent,
                                  const engine::ui::RectDef &rect, const char *art,
                                  std::string label, int fontSize);

// The full-screen cover and the scene's FadeSceneLoader: the cover fades out of the scene's
// start, and its "FadeOut" state fades it back in before a scene change.
void AddFadeCover();

} // namespace content::shell
