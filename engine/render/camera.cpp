/*
 * Keeps a list of enabled cameras, picks the main one from it, and converts between world units
 * and output pixels. Enabling and disabling maintain the list, while both point conversions build
 * a WorldView for the given screen size and use its mapping.
 */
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
  // Clears out refs to cameras that went away without OnDisable.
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
    // The strict comparison lets the camera enabled earlier win when depths are equal.
    if (!best || c->depth < best->depth) best = c;
  }
  return best ? best : first;
}

WorldView WorldView::ForCamera(const Camera &camera, Vec2 outputSize) {
  // An output 1920 pixels high with orthographicSize 5 gives 1920 / (2 * 5) = 192 pixels per unit
  // on both axes.
  const float ppu = camera.PixelsPerUnit(outputSize);
  return {camera.transform()->position().xy(), {ppu, ppu}, outputSize};
}

// Each axis scales on its own, so an area of another aspect ratio is stretched. Its width and
// height must not be zero.
WorldView WorldView::ForArea(Rect worldArea, Vec2 outputSize) {
  return {worldArea.Center(),
          {outputSize.x / worldArea.width, outputSize.y / worldArea.height},
          outputSize};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
  const Vec2 world = WorldView::ForCamera(*this, screenSize).OutputToWorld(screen.xy());
  return {world.x, world.y, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const Vec2 screen = WorldView::ForCamera(*this, screenSize).WorldToOutput(world);
  return {screen.x, screen.y, world.z};
}

} // namespace engine
