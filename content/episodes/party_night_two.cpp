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
  assets.RegisterTemplate("Episodes/PartyNight_Two", [](engine::GameObject &root) {
    root.SetName("Environment_PartyNight_Two");
    auto *episode = root.AddComponent<Environment_PartyNight_Two>();
    engine::Transform *card = kit::AddCard(*episode, root, "dance_floor_card");
    // Close while they talk; they step apart to dance.
    episode->characterTr->SetLocalPosition({-1.3f, kit::kFeetY, 0});
    episode->otherCharacter = kit::AddGirlSlot(card, 1.3f);
    episode->vfx = kit::AddFigure(card, {.name = "DanceNotes",
                                         .art = "music_notes",
                                         .size = {600, 300},
                                         .at = {0, 2.9f, 0},
                                         .order = kit::kFrontOrder,
                                         .active = false})
                       ->gameObject();
    kit::AddTalks(
        *episode, root, "partynight_two",
        {game::DialogueAction::Call(episode, &Environment_PartyNight_Two::ShowDancingSlider)});
  });
}

} // namespace content::episodes
