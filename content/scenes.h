// The scenes of the build, in build order: the first one registered is the one a run starts in.
#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace content {

// Scene names, written once; the game's named scenes are in game/shell/scene_names.h.
inline constexpr std::string_view kBootScene = "Boot";     // build index 0
inline constexpr std::string_view kSplashScene = "Splash"; // build index 1
inline constexpr std::string_view kEngineTestScene = "EngineTest";

// Registers every scene with the world (build index 0 is the start scene) and the templates
// the scenes' start-up loads.
void RegisterScenes(engine::World &world);

} // namespace content
