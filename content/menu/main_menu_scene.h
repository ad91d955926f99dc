// The "MainMenu" scene: the title, the coin counter, the memory diary open at the current story
// (its card plays it), Play into the story, Battle (while the remote ShowBattleMode is on), the
// settings, shop, rating and doll-house buttons, and the screen manager with its panels.
#pragma once

namespace content::menu {

void BuildMainMenuScene();

} // namespace content::menu
