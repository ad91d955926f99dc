// The wedding's second half: under the arch the bride from the first half and her love, three
// lines, the kiss slider that fills by itself, and the hearts of the kiss.
#include "content/episodes/episode_kit.h"
#include "content/episodes/episode_slider.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_wedding_two.h"

namespace content::episodes {

namespace kit = episode_kit;
using game::Environment_Wedding_Two;

void RegisterWeddingTwo(engine::Assets &assets) {
  kit::RegisterEpisode<Environment_Wedding_Two>(
      assets, "Episodes/Wedding_Two", "Environment_Wedding_Two", "wedding_card",
      [](Environment_Wedding_Two &episode, engine::GameObject &root, engine::Transform *card) {
        episode.ashlyCharacterTr = kit::AddGirlSlot(card, 2.2f);
        // Face to face in the middle of the arch.
        episode.jonKissPosition = kit::AddTarget(card, "KissSpot_Left", {-0.75f, kit::kFeetY, 0});
        episode.characterKissPosition =
            kit::AddTarget(card, "KissSpot_Right", {0.75f, kit::kFeetY, 0});
        episode.kissVfx = kit::AddEffect(card, "KissHearts", "hearts", {400, 400}, {0, 2.4f, 0});
        engine::Transform *canvas = kit::AddTalks(
            episode, root, "wedding_two",
            {game::DialogueAction::Call(&episode, &Environment_Wedding_Two::ShowDancingSlider)});
        const kit::EpisodeSlider slider =
            kit::AddEpisodeSlider(canvas, "KissSlider", "KissSliderHint", -560, 0);
        slider.slider->onValueChanged.AddListener(&episode,
                                                  &Environment_Wedding_Two::OnSliderChanged);
        episode.kissSliderTr = slider.slider->transform();
        episode.kissSlider = slider.slider;
        episode.handIndicator = slider.hint;
      });
}

} // namespace content::episodes
