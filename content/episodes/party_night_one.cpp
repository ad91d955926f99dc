// The party's first half: the doll at the hall's door, two lines, and Jon walking up to her.
#include "content/episodes/episode_kit.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_party_night_one.h"

namespace content::episodes {

namespace kit = episode_kit;
using game::Environment_PartyNight_One;

void RegisterPartyNightOne(engine::Assets &assets) {
  kit::RegisterEpisode<Environment_PartyNight_One>(
      assets, "Episodes/PartyNight_One", "Environment_PartyNight_One", "party_door_card",
      [](Environment_PartyNight_One &episode, engine::GameObject &root, engine::Transform *card) {
        episode.jonCharacter = kit::AddWalker(episode, card, "Jon", "jon", 2.2f);
        kit::AddTalks(
            episode, root, "partynight_one",
            {game::DialogueAction::Call(&episode, &Environment_PartyNight_One::MoveJonIn)});
      });
}

} // namespace content::episodes
