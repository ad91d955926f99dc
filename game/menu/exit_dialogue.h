// The exit panel: the back key in a scene with a screen manager opens it; Yes quits the app, No
// (or the back key again) closes it and the game goes on.
#pragma once

#include "game/dialogue/dialogue_base_class.h"

namespace game {

class ExitDialogue final : public engine::Behaviour<ExitDialogue, DialogueBaseClass> {
public:
  void ExitGame(); // the Yes button
};

} // namespace game
