// Pieces the gamer room, Halloween and nail salon scenes add to the episode kit.
#pragma once

#include "content/episodes/episode_kit.h"
#include "engine/core/game_object.h"
#include "game/episodes/dialogue_action.h"

namespace content::episodes {

// The end of a bubble group, for lists that name the group itself: the group is made first (the
// kit's AddBubbleGroup), then its last bubble is given this list, such as "hide the group and
// show the hint", so that no line is left over the screen that follows.
void SetGroupEnd(engine::GameObject &group, game::DialogueActions last);

// A decoration on a card that pops in a second after the episode appears (IdleAnimation).
void AddDecoration(engine::Transform *card, const episode_kit::FigureDef &def);

} // namespace content::episodes
