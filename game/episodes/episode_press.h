// A press an episode waits for: allowed when its hint shows, and taken by the next pointer press
// of a frame, which clears it. Presses before the hint, during what the press starts, and
// repeated taps do nothing.
#pragma once

#include "engine/input/input.h"

namespace game {

class EpisodePress {
public:
  void Allow() { allowed = true; }
  // True once per allowed press: on the frame the pointer goes down.
  bool Take() {
    if (!allowed || !engine::Input::GetPointerDown()) return false;
    allowed = false;
    return true;
  }
  bool isAllowed() const { return allowed; }

private:
  bool allowed = false;
};

} // namespace game
