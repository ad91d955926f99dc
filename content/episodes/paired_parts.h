// What the paired stories' content shares beyond the episode kit: the slot the girl from the
// first half is loaded into, the figure who walks up in a first half, and the lines' bubbles of
// an episode that has one group.
#pragma once

#include "content/episodes/episode_kit.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/episodes/dialogue_action.h"
#include "game/episodes/paired_walk_in.h"

#include <string>
#include <string_view>
#include <utility>

namespace content::episode_kit {

// The dolls' size and feet on a card: the level doll's slot is at this scale and height.
inline constexpr float kSlotScale = 0.62f, kFeetY = -1.4f;

// Registers an episode's template at `address`: its root named after its class `className`,
// the `Episode` on it and its card of art `cardArt`; then `build(episode, root, card)` adds the
// rest of the scene.
template <class Episode, class Build>
void RegisterEpisode(engine::Assets &assets, std::string address, std::string className,
                     std::string cardArt, Build build) {
  assets.RegisterTemplate(std::move(address),
                          [className, cardArt, build](engine::GameObject &root) {
                            root.SetName(className);
                            auto *episode = root.AddComponent<Episode>();
                            build(*episode, root, AddCard(*episode, root, cardArt));
                          });
}

// The episode's fade screen (episode_kit::AddFadeScreen) in the night's blue: the date goes
// from place to place after dark.
engine::ui::Image *AddNightFade(engine::GameObject &root);

// The girl's slot on `card` at local x `x`, at the dolls' size.
engine::Transform *AddGirlSlot(engine::Transform *card, float x);

// `name` (art `art`, 300 × 600) waits switched off 6 units right of his place at local x
// `placeX` on `card` (off the screen) and walks there; the pointing hand over him becomes the
// episode's showHandPointer. Returns him.
engine::Transform *AddWalker(game::PairedWalkIn &episode, engine::Transform *card, const char *name,
                             std::string_view art, float placeX);

// An effect over the dolls on `card` (the dance's notes, the kiss's hearts), switched off until
// the story shows it.
engine::GameObject *AddEffect(engine::Transform *card, const char *name, std::string_view art,
                              engine::Vec2 size, engine::Vec3 at);

// A group of bubbles (episode_kit::AddBubbleGroup) that goes with its last line: that line's list
// hides the group, then runs `then`, the step that moves the story on.
engine::GameObject *AddStepTalks(engine::Transform *canvas, const EpisodeLines &lines,
                                 std::string_view group, game::DialogueActions then);

// The episode's bubble canvas and its first group "PopUpTalks" of `voice` (the episode's
// PopUpTalksObject, as AddStepTalks). Returns the canvas.
engine::Transform *AddTalks(game::EnvironmentBaseClass &episode, engine::GameObject &root,
                            std::string_view voice, game::DialogueActions then);

} // namespace content::episode_kit
