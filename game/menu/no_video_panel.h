// The notice that no rewarded video is ready: the screen manager opens it on every
// OnVideoNotAvailable of the scene's level hub (the stickers, the makeup pages, the
// level-complete screen, the special dress and the shop all raise it).
#pragma once

#include "game/dialogue/dialogue_base_class.h"

namespace game {

class NoVideoPanel final : public engine::Behaviour<NoVideoPanel, DialogueBaseClass> {};

} // namespace game
