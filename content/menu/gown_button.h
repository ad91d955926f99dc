// The dress-up screen's special-dress button: the level's gown on a round button with a video
// badge while it is locked, and the level controller's special dresses, one per level number.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {
class Transform;
}
namespace game {
class GameManager;
}

namespace content::menu {

void AddSpecialDressButton(game::GameManager &gm, engine::Transform *parent,
                           const engine::ui::RectDef &rect);

} // namespace content::menu
