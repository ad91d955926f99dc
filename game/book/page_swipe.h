// A sideways swipe that turns the book's pages, as the book and the makeup book's idle brushes
// both follow it: from where the finger came down (`startX`, play-area pixels) while `started`.
#pragma once

#include "engine/input/input.h"

#include <cmath>
#include <optional>

namespace game::Book {

// The swipe's signed travel (> 0: to the right) on the frame it passes `threshold`, once per
// swipe; none on every other frame.
inline std::optional<float> FollowPageSwipe(const engine::Touch &touch, float &startX,
                                            bool &started, float threshold) {
  switch (touch.phase) {
  case engine::TouchPhase::Began:
    startX = touch.position.x;
    started = true;
    return std::nullopt;
  case engine::TouchPhase::Moved: {
    if (!started) return std::nullopt;
    const float travel = touch.position.x - startX;
    if (std::fabs(travel) <= threshold) return std::nullopt;
    started = false;
    return travel;
  }
  case engine::TouchPhase::Ended: started = false; return std::nullopt;
  case engine::TouchPhase::Stationary: return std::nullopt;
  }
  return std::nullopt;
}

} // namespace game::Book
