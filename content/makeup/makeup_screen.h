// The gameplay scene's makeup screen: the cream tube on its tray (right of the doll's makeup
// spot) with its pointing hint, the tissue box (left of it, shown after the first makeup) and the
// screen's opener, MakeUpBook, which the level controller activates once the makeup book has
// been spawned; and the reward chest of levels 3 to 5 (reward_chest.h). Names for automation:
// MakeUpScreen, CreamTube, TubeHint, Tissue.
#pragma once

namespace game {
class GameManager;
}

namespace content::makeup {

// Builds the screen into the active scene, wired into the level controller; registers the
// makeup book under the controller's makeup-book address. A new level starts with no makeup
// tool at work.
void AddMakeUpScreen(game::GameManager &gm);

} // namespace content::makeup
