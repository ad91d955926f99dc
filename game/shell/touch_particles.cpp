/*
 * Update pairs each pointer press with its release in world space, then moves this object to the
 * release point and plays the particles if the two are close.
 */
#include "game/shell/touch_particles.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

namespace {
engine::Vec3 PointerWorld(const engine::Camera &camera) {
  const engine::Vec2 p = engine::Input::pointerPosition();
  return camera.ScreenToWorldPoint({p.x, p.y, 0});
}
} // namespace

void TouchParticles::Awake() {
  if (!particles) particles = GetComponent<engine::ParticleSystem>();
}

void TouchParticles::Update() {
  const engine::Camera *camera = engine::Camera::main();
  if (!camera) return;
  if (engine::Input::GetPointerDown()) {
    pressPoint = PointerWorld(*camera);
    pressed_ = true;
  }
  // A release counts only after a recorded press; one made while no main camera existed is not
  // recorded.
  if (!engine::Input::GetPointerUp() || !pressed_) return;
  pressed_ = false;
  releasePoint = PointerWorld(*camera);
  const engine::Vec2 moved{releasePoint.x - pressPoint.x, releasePoint.y - pressPoint.y};
  // Comparing squares avoids a square root: a move of 0.06 on both axes gives 0.0072, within 0.01.
  if (moved.x * moved.x + moved.y * moved.y > kTapDistance * kTapDistance) return;
  const engine::Vec3 at = transform()->position();
  transform()->SetPosition({releasePoint.x, releasePoint.y, at.z});
  if (particles) particles->Play();
}

} // namespace game
