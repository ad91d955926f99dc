// The snapshot rig of the "Gameplay" scene: the capture component, its camera rig (switched on
// while it captures) and the snapshot card that shows the picture over the episode card and is
// handed to the diary.
#pragma once

namespace content::episodes {

void AddEnvironmentCapture();

} // namespace content::episodes
