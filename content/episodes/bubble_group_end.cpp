/*
 * Swaps the completion list of the last child bubble of a group; a group without children, or
 * whose last child lacks the pop-up script, stays unchanged.
 */
#include "content/episodes/bubble_group_end.h"

#include "engine/core/transform.h"
#include "game/episodes/environment_pop_up_script.h"

namespace content::episodes {

void SetGroupEnd(engine::GameObject &group, game::DialogueActions last) {
  const auto &bubbles = group.transform()->children();
  if (bubbles.empty()) return;
  // This replaces the whole list AddBubbleGroup set, including its Hide of the bubble, so `last`
  // has to do the hiding.
  if (auto *bubble = bubbles.back()->gameObject()->GetComponent<game::EnvironmentPopUpScript>())
    bubble->OnDialogueComplete = std::move(last);
}

} // namespace content::episodes
