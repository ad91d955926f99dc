// The gamer-room episode's template ("Episodes/GamerRoom"): a friend's room with a computer whose
// screen opens the runner game.
#pragma once

namespace engine {
class Assets;
}

namespace content::episodes {

void RegisterGamerRoom(engine::Assets &assets);

} // namespace content::episodes
