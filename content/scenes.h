// The scenes of the build, in build order: the first one registered is the one a run starts in.
#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace content {

// Scene names, written once.
inline constexpr std::string_view kEngineTestScene = "EngineTest";

// Registers every scene with the world; build index 0 is the start scene.
void RegisterScenes(engine::World &world);

} // namespace content
