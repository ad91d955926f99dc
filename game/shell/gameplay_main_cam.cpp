/*
 * Moves the rig towards the first touch with a damped spring. Update turns the touch into a world
 * point, clamps it to the box, keeps the rig's own depth and passes it to SmoothDamp. The velocity
 * lives in velocity_ between frames, and without a touch the rig stands still.
 */
#include "game/shell/gameplay_main_cam.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

Vec3 GameplayMainCam::SmoothDamp(Vec3 current, Vec3 target, Vec3 &velocity, float smoothTime,
                                 float maxSpeed, float deltaTime) {
  // The floor keeps omega finite when smoothTime is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays within 0 to 1 for any non-negative step, so a long frame cannot
  // blow the spring up. With smoothTime 0.1 and deltaTime 0.02, x is 0.4 and decay about 0.67.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  // The glide never covers more than maxSpeed × smoothTime of the gap at once.
  const float maxChange = maxSpeed * smoothTime;
  const float length = std::sqrt(change.x * change.x + change.y * change.y + change.z * change.z);
  if (length > maxChange && length > 0) change = change * (maxChange / length);
  const Vec3 goal = current - change;
  const Vec3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vec3 next = goal + (change + temp) * decay;
  // Never overshoot the goal.
  const Vec3 toGoal = target - current, past = next - target;
  // A positive dot product means the step went past the target; snapping there and clearing the
  // velocity stops it from swinging back.
  if (toGoal.x * past.x + toGoal.y * past.y + toGoal.z * past.z > 0) {
    next = target;
    velocity = {};
  }
  return next;
}

void GameplayMainCam::Update() {
  if (engine::Input::touchCount() == 0) return;
  const engine::Camera *camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec2 p = engine::Input::GetTouch(0).position;
  Vec3 finger = camera->ScreenToWorldPoint({p.x, p.y, 0});
  finger.x = std::clamp(finger.x, minX, maxX);
  finger.y = std::clamp(finger.y, minY, maxY);
  finger.z = transform()->position().z;
  transform()->SetPosition(SmoothDamp(transform()->position(), finger, velocity_, smoothTime,
                                      followSpeed, engine::Time::deltaTime()));
}

} // namespace game
