// The scripted episodes' templates, one builder file each, registered under the episode's own
// address ("Episodes/Beach"). RegisterEpisodes (episode_cards.h) registers every one.
#pragma once

namespace engine {
class Assets;
}

namespace content::episodes {

void RegisterBeach(engine::Assets &assets);
void RegisterCafeteria(engine::Assets &assets);
void RegisterSportsWear(engine::Assets &assets);
void RegisterWinter(engine::Assets &assets);
void RegisterPajamaParty(engine::Assets &assets);

} // namespace content::episodes
