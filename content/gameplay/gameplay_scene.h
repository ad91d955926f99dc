// The "Gameplay" scene: one story level under the level controller.
#pragma once

namespace content::gameplay {

// Builds the scene into the active world; registered as a scene builder.
void BuildScene();

} // namespace content::gameplay
