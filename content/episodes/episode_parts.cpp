/*
 * Two helpers over the episode kit: one replaces the end actions of a bubble group that is already
 * built, the other puts the idle animation on a new figure's object.
 */
#include "content/episodes/episode_parts.h"

#include "engine/core/transform.h"
#include "game/episodes/environment_pop_up_script.h"
#include "game/episodes/idle_animation.h"

namespace content::episodes {

void SetGroupEnd(engine::GameObject &group, game::DialogueActions last) {
  const auto &bubbles = group.transform()->children();
  // back() on an empty list is undefined, so a group without bubbles drops the actions.
  if (bubbles.empty()) return;
  if (auto *bubble = bubbles.back()->gameObject()->GetComponent<game::EnvironmentPopUpScript>())
    bubble->OnDialogueComplete = std::move(last);
}

void AddDecoration(engine::Transform *card, const episode_kit::FigureDef &def) {
  episode_kit::AddFigure(card, def)->gameObject()->AddComponent<game::IdleAnimation>();
}

} // namespace content::episodes
