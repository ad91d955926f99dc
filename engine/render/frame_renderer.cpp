#include "engine/render/frame_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/graphics.h"
#include "engine/render/sorting_group.h"

#include <algorithm>

namespace engine {

void FrameRenderer::DrawWorld(const Camera *camera, const WorldView &view) {
  // The sorted list is a copy: a drawable may leave the registry while the pass runs.
  DrawContext context(renderer_, camera, view);
  for (WorldDrawable *d : worldOrder_.Sort(DrawRegistry::Current().world())) d->DrawWorld(context);
}

FrameRenderer &FrameRenderer::Current() { return Graphics::Current().frames(); }

void FrameRenderer::DrawContents(int width, int height) {
  const Camera *camera = Camera::main();
  const Vec2 size{float(width), float(height)};
  renderer_.SetClip(std::nullopt);
  renderer_.Clear(camera ? camera->backgroundColor : Color::Black());

  // Insertion sort: stable, and unlike std::stable_sort it never allocates; canvases are few.
  screen_.assign(DrawRegistry::Current().screen().begin(), DrawRegistry::Current().screen().end());
  for (size_t i = 1; i < screen_.size(); ++i)
    for (size_t j = i; j > 0 && screen_[j]->screenOrder() < screen_[j - 1]->screenOrder(); --j)
      std::swap(screen_[j], screen_[j - 1]);
  DrawContext context(renderer_, camera);
  // Screen drawables with a negative order are backdrops: the world draws over them.
  size_t next = 0;
  const auto drawScreen = [&](bool backdrops) {
    for (; next < screen_.size() && (!backdrops || screen_[next]->screenOrder() < 0); ++next) {
      screen_[next]->DrawScreen(context);
      // A canvas's mask must not clip the next canvas.
      renderer_.SetClip(std::nullopt);
    }
  };
  drawScreen(true);
  if (camera) DrawWorld(camera, WorldView::ForCamera(*camera, size));
  drawScreen(false);
}

void FrameRenderer::DrawFrame() { DrawContents(renderer_.width(), renderer_.height()); }

Image FrameRenderer::Screenshot() {
  Image shot;
  ScreenshotInto(shot);
  return shot;
}

void FrameRenderer::ScreenshotInto(Image &shot) {
  renderer_.BeginOffscreen(kPlayWidth, kPlayHeight);
  DrawContents(kPlayWidth, kPlayHeight);
  renderer_.EndOffscreenInto(shot);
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
  DrawWorld(camera, WorldView::ForArea(worldArea, {float(pixelWidth), float(pixelHeight)}));
  return renderer_.EndOffscreen();
}

void FrameRenderer::RequestScreenshot(std::function<void(const Image &)> done) {
  requests_.push_back(std::move(done));
}

void FrameRenderer::ServeRequests() {
  if (requests_.empty()) return;
  ScreenshotInto(served_);
  // A callback may ask for the next frame's picture; that one waits for the next frame. Both
  // lists keep their room, so a screenshot a frame allocates nothing here.
  serving_.swap(requests_);
  for (auto &done : serving_) done(served_);
  serving_.clear();
}

} // namespace engine
