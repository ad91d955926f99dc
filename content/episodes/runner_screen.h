// The runner game on the gamer room's computer: the screen, the ground, the dinosaur with its
// run cycle, the obstacle the pool copies, the score displays and the game-over screen.
#pragma once

namespace engine {
class Transform;
}

namespace game {
class DinoGameController;
class Environment_GamerRoom;
} // namespace game

namespace content::episodes {

// The runner under `parent`, switched off until the room zooms into it.
game::DinoGameController *AddRunnerScreen(engine::Transform *parent,
                                          game::Environment_GamerRoom &room);

} // namespace content::episodes
