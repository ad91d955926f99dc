// The date's first half: her room at dusk, two lines, and the fade into the second half.
#include "content/episodes/episode_kit.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_date_night_one.h"

namespace content::episodes {

namespace kit = episode_kit;
using game::DialogueAction;
using game::Environment_DateNight_One;

void RegisterDateNightOne(engine::Assets &assets) {
  kit::RegisterEpisode<Environment_DateNight_One>(
      assets, "Episodes/DateNight_One", "Environment_DateNight_One", "date_room_card",
      [](Environment_DateNight_One &episode, engine::GameObject &root, engine::Transform *) {
        kit::AddTalks(
            episode, root, "datenight_one",
            {DialogueAction::Call(&episode, &Environment_DateNight_One::MoveToNextScene)});
        episode.fadeScreenPanel = kit::AddNightFade(root);
      });
}

} // namespace content::episodes
