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
  assets.RegisterTemplate("Episodes/Wedding_One", [](engine::GameObject &root) {
    root.SetName("Environment_Wedding_One");
    auto *episode = root.AddComponent<game::Environment_Wedding_One>();
    engine::Transform *card = kit::AddCard(*episode, root, "wedding_card");
    episode->jonCharacter = kit::AddWalker(*episode, card, "Jon", "jon", 2.2f);
  });
}

} // namespace content::episodes
