// The level-complete screen of the "Gameplay" scene: the reward meter with its sweeping needle
// and tagged zones (world sprites under the episode card), the title, the reward and the two
// buttons (a canvas over them), and the confetti. Hidden until the episode ends.
#pragma once

namespace engine {
class GameObject;
}

namespace content::levelend {

void AddLevelCompleteScreen();

// The progress points on the dress-up task panel: a dot in each bullet ("Bullet1" …) of its strip,
// dark until its slot is dressed.
void AddTasksCompletionBar(engine::GameObject *panel);

} // namespace content::levelend
