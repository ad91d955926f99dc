// The two task-icon rows of the "Gameplay" scene, in the middle of the top bar between the coin
// counter and the special-dress button: the level's steps (on the top bar) and, once the steps'
// row has gone, the makeup tools (on the makeup screen, over the same place).
#pragma once

namespace engine {
class Transform;
}

namespace content::levelend {

void AddTaskRows(engine::Transform *topBar, engine::Transform *makeUpScreen);

} // namespace content::levelend
