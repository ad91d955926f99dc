// The end of a bubble group, for lists that name the group itself: the group is made first (the
// kit's AddBubbleGroup), then its last bubble is given this list, such as "hide the group and
// show the hint", so that no line is left over the screen that follows.
#pragma once

#include "engine/core/game_object.h"
#include "game/episodes/dialogue_action.h"

namespace content::episodes {

void SetGroupEnd(engine::GameObject &group, game::DialogueActions last);

} // namespace content::episodes
