// The date, first half: the doll gets ready in her room; when her lines are done the screen fades
// to night and the second half starts at once, where the player dresses her date.
#pragma once

#include "engine/ui/image.h"
#include "game/episodes/environment_base_class.h"

namespace game {

class Environment_DateNight_One
    : public engine::Behaviour<Environment_DateNight_One, EnvironmentBaseClass> {
public:
  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::ui::Image> fadeScreenPanel; // the full-screen cover, clear until the fade

  // ---- activities -----------------------------------------------------------------------------
  // A second later the screen fades in over a second; then the cut-scene's completion is
  // reported (unless this was the last story) and the next level starts.
  void MoveToNextScene();

private:
  void AfterFade();
};

} // namespace game
