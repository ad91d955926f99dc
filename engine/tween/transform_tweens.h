// Tweens of a Transform, bound to it: they end when it is destroyed, and Kill(transform) finds
// them. Durations are seconds (a speed with SetSpeedBased). Every end value is read as
// absolute unless SetRelative() makes it an offset from the start value.
//
// Index: move · scale · rotate · punch · shake · jump
#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_handle.h"

namespace engine::tween {

// --- Move: world position, or local position (in the parent's space).
Tween Move(Transform *transform, Vec3 to, float duration);
Tween MoveX(Transform *transform, float to, float duration);
Tween MoveY(Transform *transform, float to, float duration);
Tween MoveZ(Transform *transform, float to, float duration);
Tween LocalMove(Transform *transform, Vec3 to, float duration);
Tween LocalMoveX(Transform *transform, float to, float duration);
Tween LocalMoveY(Transform *transform, float to, float duration);
Tween LocalMoveZ(Transform *transform, float to, float duration);

// --- Scale: the local scale, per axis or uniformly.
Tween Scale(Transform *transform, Vec3 to, float duration);
Tween Scale(Transform *transform, float to, float duration);
Tween ScaleX(Transform *transform, float to, float duration);
Tween ScaleY(Transform *transform, float to, float duration);
Tween ScaleZ(Transform *transform, float to, float duration);

// --- Rotate, to Euler angles in degrees (see Quat::Euler).
// Fast: each angle takes the shortest way round (350° → 10° passes through 0°).
// FastBeyond360: the whole difference is turned (0° → 360° is one full spin; with SetRelative,
// an end of 720° spins twice from wherever it is).
enum class RotateMode { Fast, FastBeyond360 };
Tween Rotate(Transform *transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform *transform, Vec3 to, float duration,
                  RotateMode mode = RotateMode::Fast);

// --- Punch: a kick by `punch` from the start value that springs back and settles there.
// vibrato: full oscillations (out toward the punch, back through the start); each half swing
// is lower than the last, falling linearly to rest at the end. elasticity (0..1): how far the
// swings past the start go, as a share of the punch (0: never past the start).
// Local position, local scale, local Euler angles.
Tween PunchPosition(Transform *transform, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform *transform, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchRotation(Transform *transform, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

// --- Shake: `vibrato` jolts to random offsets within ±strength per axis (drawn from the run's
// seeded Random when the tween is made), easing out to nothing with fadeOut, then back to the
// start value. Local position, local scale, local Euler angles.
Tween ShakePosition(Transform *transform, float duration, Vec3 strength, int vibrato = 10,
                    bool fadeOut = true);
Tween ShakeScale(Transform *transform, float duration, Vec3 strength, int vibrato = 10,
                 bool fadeOut = true);
Tween ShakeRotation(Transform *transform, float duration, Vec3 strength, int vibrato = 10,
                    bool fadeOut = true);

// --- Jump: travels to `to` while hopping `jumps` times along the y axis (of the world, or of
// the parent for LocalJump), each hop a parabola `power` high above the straight path.
Tween Jump(Transform *transform, Vec3 to, float power, int jumps, float duration);
Tween LocalJump(Transform *transform, Vec3 to, float power, int jumps, float duration);

} // namespace engine::tween
