// Whether a dragged item landed on its target. Both world positions go through the camera's
// screen-to-world conversion as though they were screen points, and the two results are
// compared in x and y. So a tolerance reads in world units per play-area pixel: through the
// gameplay camera (100 pixels to the unit) 0.05 is a radius of 5 world units, 500 pixels.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace game {

// Drop tolerances per kind of item.
inline constexpr float kDropRadius = 0.05f;          // most items
inline constexpr float kShoesDropRadius = 0.02f;     // shoes sit on a small target
inline constexpr float kNailLevelDropRadius = 0.06f; // the nail-art level's items

// The distance between the two converted positions, depth ignored.
float DropDistance(const engine::Camera &camera, engine::Vec3 item, engine::Vec3 target);
// Strictly inside: a drop at exactly `radius` misses.
bool IsDroppedOnTarget(const engine::Camera &camera, engine::Vec3 item, engine::Vec3 target,
                       float radius);

} // namespace game
