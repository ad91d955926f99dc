// The garden party's first half: the bride at the newlyweds' party, two lines, and the rival
// walking up.
#include "content/episodes/episode_kit.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_party_night_day2_one.h"

namespace content::episodes {

namespace kit = episode_kit;
using game::Environment_PartyNightDay2_One;

void RegisterPartyNightDay2One(engine::Assets &assets) {
  kit::RegisterEpisode<Environment_PartyNightDay2_One>(
      assets, "Episodes/PartyNightDay2_One", "Environment_PartyNightDay2_One", "garden_party_card",
      [](Environment_PartyNightDay2_One &episode, engine::GameObject &root,
         engine::Transform *card) {
        episode.enemyCharacter = kit::AddWalker(episode, card, "Rival", "rival", 2.2f);
        kit::AddTalks(
            episode, root, "dayafter_one",
            {game::DialogueAction::Call(&episode, &Environment_PartyNightDay2_One::MoveEnemyIn)});
      });
}

} // namespace content::episodes
