// The reward chest screen of levels 3, 4 and 5 (UnlockItemScript), on its own canvas over the
// gameplay screen: the chest, the tool it announces, the padlocks around it and "Tap to
// continue". ChestButton covers the screen: a tap opens the chest, or once it is open closes the
// screen.
#pragma once

namespace game {
class TubeAndTissueDragController;
}

namespace content::makeup {

void AddRewardChest(game::TubeAndTissueDragController *tube);

} // namespace content::makeup
