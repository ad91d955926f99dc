// The small builders every scene's content shares: art from content/sprites at the size it is
// shown, the main camera, UI images and texts. Scenes keep their own palettes and layouts.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

#include <string>
#include <string_view>

namespace engine {
class Camera;
class Transform;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace content::kit {

// Fills the parent's rect.
inline constexpr engine::ui::RectDef kStretch{
    .anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

// The art of one folder of content/sprites: Art("top_bar", 1080, 200) is FOLDER/top_bar
// rasterised at 1080 x 200 pixels (0 x 0: at the art's own size).
struct ArtFolder {
  std::string_view folder; // "gameplay"
  engine::SpritePtr operator()(std::string_view name, int width, int height) const;
};

struct CameraDef {
  engine::Color background;
  float orthographicSize = 5; // half the visible height, in world units
};

// "Main Camera", tagged MainCamera, 10 units in front of the world.
engine::Camera *AddCamera(const CameraDef &def);

// An image that lets presses through to what is under it unless `takesPresses`.
engine::ui::Image *AddImage(const char *name, engine::Transform *parent,
                            const engine::ui::RectDef &rect, engine::SpritePtr sprite,
                            bool takesPresses = false);

// A label in the default font; it never takes presses.
engine::ui::Text *AddText(const char *name, engine::Transform *parent,
                          const engine::ui::RectDef &rect, std::string text, int fontSize,
                          engine::Color color, bool bold = false);

} // namespace content::kit
