// A camera rig that follows the finger while the screen is touched, within a box, with a
// critically damped glide.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class GameplayMainCam : public engine::Behaviour<GameplayMainCam> {
public:
  float followSpeed = 2;   // world units per second at most
  float smoothTime = 0.1f; // seconds to roughly reach the finger
  float minX = -10, maxX = 10;
  float minY = -5, maxY = 5;

  // One step of a critically damped spring from `current` to `target`; `velocity` carries
  // between calls.
  static engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3 &velocity,
                                 float smoothTime, float maxSpeed, float deltaTime);

protected:
  void Update() override;

private:
  engine::Vec3 velocity_;
};

} // namespace game
