// The party's second half: the dance floor, the boy dressed by the player beside the girl from
// the first half, three lines, and the dance with notes over them.
#include "content/episodes/episode_kit.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_party_night_two.h"

namespace content::episodes {

namespace kit = episode_kit;
using game::Environment_PartyNight_Two;

void RegisterPartyNightTwo(engine::Assets &assets) {
  kit::RegisterEpisode<Environment_PartyNight_Two>(
      assets, "Episodes/PartyNight_Two", "Environment_PartyNight_Two", "dance_floor_card",
      [](Environment_PartyNight_Two &episode, engine::GameObject &root, engine::Transform *card) {
        // Close while they talk; they step apart to dance.
        episode.characterTr->SetLocalPosition({-1.3f, kit::kFeetY, 0});
        episode.otherCharacter = kit::AddGirlSlot(card, 1.3f);
        episode.vfx = kit::AddEffect(card, "DanceNotes", "music_notes", {600, 300}, {0, 2.9f, 0});
        kit::AddTalks(
            episode, root, "partynight_two",
            {game::DialogueAction::Call(&episode, &Environment_PartyNight_Two::ShowDancingSlider)});
      });
}

} // namespace content::episodes
