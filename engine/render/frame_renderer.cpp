#include "engine/render/frame_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/graphics.h"
#include "engine/render/sorting_group.h"

namespace engine {

namespace {

void DrawWorld(Renderer &renderer, const Camera *camera, const WorldView &view) {
  // Copies: a drawable may leave the registry while the pass runs.
  const std::vector<WorldDrawable *> registered = DrawRegistry::Current().world();
  DrawContext context(renderer, camera, view);
  for (WorldDrawable *d : DrawingOrder(registered)) d->DrawWorld(context);
}

} // namespace

FrameRenderer &FrameRenderer::Current() { return Graphics::Current().frames(); }

void FrameRenderer::DrawContents(int width, int height) {
  const Camera *camera = Camera::main();
  const Vec2 size{float(width), float(height)};
  renderer_.SetClip(std::nullopt);
  renderer_.Clear(camera ? camera->backgroundColor : Color::Black());
  if (camera) DrawWorld(renderer_, camera, WorldView::ForCamera(*camera, size));

  std::vector<ScreenDrawable *> screen = DrawRegistry::Current().screen();
  std::stable_sort(screen.begin(), screen.end(), [](ScreenDrawable *a, ScreenDrawable *b) {
    return a->screenOrder() < b->screenOrder();
  });
  DrawContext context(renderer_, camera);
  for (ScreenDrawable *d : screen) {
    d->DrawScreen(context);
    // A canvas's mask must not clip the next canvas.
    renderer_.SetClip(std::nullopt);
  }
}

void FrameRenderer::DrawFrame() { DrawContents(renderer_.width(), renderer_.height()); }

Image FrameRenderer::Screenshot() {
  renderer_.BeginOffscreen(kPlayWidth, kPlayHeight);
  DrawContents(kPlayWidth, kPlayHeight);
  return renderer_.EndOffscreen();
}

Image FrameRenderer::CaptureScreenArea(Rect pixels) { return Screenshot().Crop(pixels); }

Image FrameRenderer::CaptureWorldArea(Rect worldArea, int pixelWidth, int pixelHeight,
                                      std::optional<Color> background) {
  if (pixelWidth <= 0 || pixelHeight <= 0 || worldArea.width <= 0 || worldArea.height <= 0)
    return {};
  const Camera *camera = Camera::main();
  renderer_.BeginOffscreen(pixelWidth, pixelHeight);
  renderer_.SetClip(std::nullopt);
  renderer_.Clear(background.value_or(camera ? camera->backgroundColor : Color::Clear()));
  DrawWorld(renderer_, camera,
            WorldView::ForArea(worldArea, {float(pixelWidth), float(pixelHeight)}));
  return renderer_.EndOffscreen();
}

void FrameRenderer::RequestScreenshot(std::function<void(const Image &)> done) {
  requests_.push_back(std::move(done));
}

void FrameRenderer::ServeRequests() {
  if (requests_.empty()) return;
  const Image shot = Screenshot();
  // A callback may ask for the next frame's picture; that one waits for the next frame.
  for (auto &done : std::exchange(requests_, {})) done(shot);
}

} // namespace engine
