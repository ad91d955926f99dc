// Draws a whole frame, and pictures of it: screenshots, a part of the screen, or only the world
// inside an area (render-to-texture, for the episode snapshot).
//
// A frame: clear with the main camera's background colour (black without a camera), the world
// drawables in drawing order through the main camera, then the screen drawables by screen order.
#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class FrameRenderer {
public:
  explicit FrameRenderer(Renderer &renderer) : renderer_(renderer) {}
  // The current Graphics' frame renderer (see graphics.h).
  static FrameRenderer &Current();

  Renderer &renderer() { return renderer_; }

  // Draws the frame into the renderer's current target.
  void DrawFrame();

  // The frame as it would be drawn now, 1080x1920 play-area pixels, whatever the window's size.
  Image Screenshot();
  // The same into `shot`, reusing its buffer.
  void ScreenshotInto(Image &shot);
  // A part of that frame, in play-area pixels; clipped to the play area.
  Image CaptureScreenArea(Rect pixels);
  // Only the world drawables inside `worldArea` (lower-left corner at x, y; world units), drawn to
  // fill a picture of the given size, over `background` (default: the main camera's background
  // colour, clear without a camera).
  Image CaptureWorldArea(Rect worldArea, int pixelWidth, int pixelHeight,
                         std::optional<Color> background = std::nullopt);

  // A screenshot taken when the next frame is drawn (the driver's "screenshot FILE"). Backends
  // call ServeRequests from their Render; a run without a backend never serves them.
  void RequestScreenshot(std::function<void(const Image &)> done);
  bool HasRequests() const { return !requests_.empty(); }
  void ServeRequests();

private:
  void DrawContents(int width, int height);
  void DrawWorld(const Camera *camera, const WorldView &view);

  Renderer &renderer_;
  std::vector<std::function<void(const Image &)>> requests_;
  std::vector<std::function<void(const Image &)>> serving_; // the requests being served now
  // Kept between frames so drawing allocates nothing once warmed up.
  DrawingOrder worldOrder_;
  std::vector<ScreenDrawable *> screen_;
  Image served_; // the requested screenshots' picture, reused from one request to the next
};

} // namespace engine
