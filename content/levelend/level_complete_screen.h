// The level-complete screen of the "Gameplay" scene: the reward meter with its sweeping needle
// and tagged zones (world sprites under the episode card), the title, the reward and the two
// buttons (a canvas over them), and the confetti. Hidden until the episode ends.
#pragma once

namespace content::levelend {

void AddLevelCompleteScreen();

} // namespace content::levelend
