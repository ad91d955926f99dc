// The garden party's second half: the rival dressed by the player beside the bride from the
// first half and Jon waiting at the side; the rival leaves, and the dance slider sets how fast
// Jon and his bride dance.
#include "content/episodes/episode_kit.h"
#include "content/episodes/episode_slider.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_party_night_day2_two.h"

namespace content::episodes {

namespace kit = episode_kit;
using game::Environment_PartyNightDay2_Two;

void RegisterPartyNightDay2Two(engine::Assets &assets) {
  kit::RegisterEpisode<Environment_PartyNightDay2_Two>(
      assets, "Episodes/PartyNightDay2_Two", "Environment_PartyNightDay2_Two", "garden_party_card",
      [](Environment_PartyNightDay2_Two &episode, engine::GameObject &root,
         engine::Transform *card) {
        episode.characterTr->SetLocalPosition({-1.2f, kit::kFeetY, 0});
        episode.otherCharacter = kit::AddGirlSlot(card, 1.6f);
        episode.jonCharacterTr =
            kit::AddFigure(card, {.name = "Jon", .art = "jon", .at = {-3.9f, -1.3f, 0}})
                ->transform();
        episode.vfx =
            kit::AddEffect(card, "DanceNotes", "music_notes", {600, 300}, {0.2f, 2.9f, 0});
        engine::Transform *canvas = kit::AddTalks(
            episode, root, "dayafter_two",
            {game::DialogueAction::Call(&episode, &Environment_PartyNightDay2_Two::EnemyOut)});
        const kit::EpisodeSlider slider =
            kit::AddEpisodeSlider(canvas, "DanceSlider", "DanceSliderHint", -560,
                                  Environment_PartyNightDay2_Two::kDanceSpeed /
                                      Environment_PartyNightDay2_Two::kSliderToSpeed);
        slider.slider->onValueChanged.AddListener(&episode,
                                                  &Environment_PartyNightDay2_Two::OnSliderChanged);
        episode.danceSliderTr = slider.slider->transform();
        episode.handIndicator = slider.hint;
      });
}

} // namespace content::episodes
