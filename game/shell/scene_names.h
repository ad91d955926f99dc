// The scenes the game changes between, by the names the loaders and the sound manager compare.
// The boot and splash scenes are addressed by build index, the others by name.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct SceneNames {
  static constexpr int BootIndex = 0;
  static constexpr int SplashIndex = 1;
  static constexpr std::string_view MainMenu = "MainMenu";
  static constexpr std::string_view Gameplay = "Gameplay";
  static constexpr std::string_view BattleMode = "Battle Mode";

  // The named scenes, in build order after the boot and splash scenes.
  static constexpr std::array<std::string_view, 3> Named{MainMenu, Gameplay, BattleMode};
};

} // namespace game
