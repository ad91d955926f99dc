// The screen manager of a scene with its panels: settings, exit, no video, no internet, shop
// and rating, on a canvas of their own over the scene and under the fade cover. The menu and the
// "Gameplay" scene each build one.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}
namespace game {
class UiManager;
}

namespace content::menu {

struct ScreenManager {
  game::UiManager *manager = nullptr;
  engine::GameObject *ratePanel = nullptr; // no step of the story opens it: the menu's button does
};

ScreenManager AddScreenManager(std::string_view sceneName);

} // namespace content::menu
