#include "content/scenes.h"

#include "content/engine_test/engine_test_scene.h"
#include "engine/core/world.h"

#include <string>

namespace content {

void RegisterScenes(engine::World &world) {
  // The engine's own test scene starts the run until the game's boot scene is registered
  // before it.
  world.RegisterScene(std::string(kEngineTestScene), engine_test::BuildScene);
}

} // namespace content
