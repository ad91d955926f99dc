#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled. Refs, because a run torn down at once
// (a test's end) disables nothing.
std::vector<Ref<Camera>> &Cameras() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}
} // namespace

void Camera::OnEnable() {
  std::erase_if(Cameras(), [](const Ref<Camera> &c) { return !c; });
  Cameras().emplace_back(this);
}
void Camera::OnDisable() {
  std::erase_if(Cameras(), [this](const Ref<Camera> &c) { return !c || c.get() == this; });
}

Camera *Camera::main() {
  Camera *best = nullptr;
  Camera *first = nullptr;
  for (const Ref<Camera> &ref : Cameras()) {
    Camera *c = ref.get();
    if (!c) continue;
    if (!first) first = c;
    if (!c->gameObject()->CompareTag("MainCamera")) continue;
    if (!best || c->depth < best->depth) best = c;
  }
  return best ? best : first;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
  const float unitsPerPixel = 1.0f / PixelsPerUnit(screenSize);
  const Vec3 centre = transform()->position();
  return {centre.x + (screen.x - screenSize.x / 2) * unitsPerPixel,
          centre.y + (screenSize.y / 2 - screen.y) * unitsPerPixel, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const float ppu = PixelsPerUnit(screenSize);
  const Vec3 centre = transform()->position();
  return {screenSize.x / 2 + (world.x - centre.x) * ppu,
          screenSize.y / 2 - (world.y - centre.y) * ppu, world.z};
}

} // namespace engine
