// The doll-selection screen of the "Gameplay" scene: the girls' and boys' cards with their
// anchors, the card template, the pointing hand, the captions and the doll's speech pop-up,
// wired into a SelectionManager. The pictures come from make_art.py beside this file.
#pragma once

namespace game {
class GameManager;
}

namespace content::selection {

// Adds the screen to the scene being built; the level controller `gm` must exist already (its
// doll groups move under the screen, and its top bar is the coin bar the screen shows).
void AddSelectionScreen(game::GameManager &gm);

} // namespace content::selection
