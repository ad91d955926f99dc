#include "content/gameplay/gameplay_scene.h"

#include "engine/core/game_object.h"

namespace content::gameplay {

void BuildScene() { engine::GameObject::Create("Gameplay"); }

} // namespace content::gameplay
