// The story episodes' templates, registered by address ("Episodes/Beach"): the bubbles-only ones
// of episodes.json and the scripted ones; the level controller copies the one of its level state
// under the level-complete holder after makeup.
#pragma once

namespace engine {
class Assets;
}

namespace content::episodes {

void RegisterEpisodes(engine::Assets &assets);

} // namespace content::episodes
