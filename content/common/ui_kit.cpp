/*
 * Turns small definitions into scene objects. The camera, image and text builders each create one
 * object, add its component, fill in the fields and return the component, so the caller can go on
 * adjusting it. ArtFolder supplies the sprites that callers hand to AddImage.
 */
#include "content/common/ui_kit.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content::kit {

namespace ui = engine::ui;
using engine::GameObject;

// Folder and name are joined with a slash, so the folder is given without one: "diary" and "tick"
// ask for "diary/tick".
engine::SpritePtr ArtFolder::operator()(std::string_view name, int width, int height) const {
  std::string path(folder);
  path += '/';
  path += name;
  return engine::SpriteLibrary::Current().GetSized(path, width, height);
}

engine::Camera *AddCamera(const CameraDef &def) {
  GameObject *go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition({0, 0, -10});
  auto *camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = def.orthographicSize;
  camera->backgroundColor = def.background;
  return camera;
}

ui::Image *AddImage(const char *name, engine::Transform *parent, const ui::RectDef &rect,
                    engine::SpritePtr sprite, bool takesPresses) {
  GameObject *go = ui::CreateUiObject(name, parent, rect);
  auto *image = go->AddComponent<ui::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = takesPresses;
  return image;
}

ui::Text *AddText(const char *name, engine::Transform *parent, const ui::RectDef &rect,
                  std::string text, int fontSize, engine::Color color, bool bold) {
  GameObject *go = ui::CreateUiObject(name, parent, rect);
  auto *label = go->AddComponent<ui::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->font = engine::DefaultFontPath(bold);
  label->SetColor(color);
  // A label is often a child of a button's image, and the press has to reach that image.
  label->raycastTarget = false;
  return label;
}

} // namespace content::kit
