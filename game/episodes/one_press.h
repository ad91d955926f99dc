// "Allow one press": an episode shows a hint and takes the next pointer press, once. Presses
// before the hint and after the one taken do nothing, and a late second Allow() (a list run
// again) opens nothing.
#pragma once

#include "engine/input/input.h"

namespace game {

struct OnePress {
  bool allowed = false;
  bool taken = false;

  // False once the press has been taken: the hint is not shown again.
  bool Allow() {
    if (taken) return false;
    allowed = true;
    return true;
  }
  // Each frame: true on the frame the allowed press comes.
  bool Take() {
    if (!allowed || !engine::Input::GetPointerDown()) return false;
    allowed = false;
    taken = true;
    return true;
  }
};

} // namespace game
