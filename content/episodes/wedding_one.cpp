// The wedding's first half: the bride under the arch, and the groom walking up to her without a
// word (this half has no bubbles).
#include "content/episodes/episode_kit.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_wedding_one.h"

namespace content::episodes {

namespace kit = episode_kit;

void RegisterWeddingOne(engine::Assets &assets) {
  kit::RegisterEpisode<game::Environment_Wedding_One>(
      assets, "Episodes/Wedding_One", "Environment_Wedding_One", "wedding_card",
      [](game::Environment_Wedding_One &episode, engine::GameObject &, engine::Transform *card) {
        episode.jonCharacter = kit::AddWalker(episode, card, "Jon", "jon", 2.2f);
      });
}

} // namespace content::episodes
