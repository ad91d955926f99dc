// The day after's first half: the doll at the garden party, two lines, and the rival walking up.
#include "content/episodes/episode_kit.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_party_night_day2_one.h"

namespace content::episodes {

namespace kit = episode_kit;
using game::Environment_PartyNightDay2_One;

void RegisterPartyNightDay2One(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/PartyNightDay2_One", [](engine::GameObject &root) {
    root.SetName("Environment_PartyNightDay2_One");
    auto *episode = root.AddComponent<Environment_PartyNightDay2_One>();
    engine::Transform *card = kit::AddCard(*episode, root, "garden_party_card");
    episode->enemyCharacter = kit::AddWalker(*episode, card, "Rival", "rival", 2.2f);
    kit::AddTalks(
        *episode, root, "dayafter_one",
        {game::DialogueAction::Call(episode, &Environment_PartyNightDay2_One::MoveEnemyIn)});
  });
}

} // namespace content::episodes
