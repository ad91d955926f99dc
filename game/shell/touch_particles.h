// A sparkle where the finger taps: a press and a release close together play the particles at
// the release point; a drag does not.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/particles/particle_system.h"

namespace game {

class TouchParticles : public engine::Behaviour<TouchParticles> {
public:
  static constexpr float kTapDistance = 0.1f;    // world units between press and release
  engine::Ref<engine::ParticleSystem> particles; // this object's system when not wired
  engine::Vec3 pressPoint, releasePoint;         // world

protected:
  void Awake() override;
  void Update() override;

private:
  bool pressed_ = false;
};

} // namespace game
