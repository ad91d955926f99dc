// Where an object shows on screen, for the driver's @NAME targets and its tree dumps. UI rect
// transforms, sprite renderers and colliders implement it; the first one on an object answers.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class ScreenBounds {
public:
  virtual ~ScreenBounds() = default;
  // The rectangle in play-area pixels (origin top-left), or nothing when not on screen.
  virtual std::optional<Rect> screenRect() const = 0;
};

// The object's screen rectangle from its first ScreenBounds component, else the screen point of
// its position through the main camera (a zero-size rectangle), else nothing.
std::optional<Rect> ScreenRectOf(const GameObject &object);

} // namespace engine
