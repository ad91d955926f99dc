// The drawing interface between the engine and a backend. Coordinates are output pixels of the
// 1080x1920 play area, origin top-left, y down. The SDL backend implements it for the window and
// for offscreen pictures; everything that draws (sprites, UI, particles, toasts) goes through it.
#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kPlayWidth = 1080;
inline constexpr int kPlayHeight = 1920;

// A backend texture. 0 means none: geometry drawn with it is a flat colour.
struct TextureHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(TextureHandle, TextureHandle) = default;
};

struct Vertex {
  Vec2 position; // output pixels
  Color color;   // multiplied with the texture
  Vec2 uv;       // 0..1 across the texture
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A rasterised run of text: one texture in white, tinted when drawn.
struct TextBitmap {
  TextureHandle texture;
  int width = 0;
  int height = 0;
};

class Renderer {
public:
  virtual ~Renderer() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void Clear(Color color) = 0;
  // Triangles; `indices` index into `vertices`, three per triangle. Alpha-blended.
  virtual void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
  // Clips later drawing to a rectangle of output pixels; nothing clears it.
  virtual void SetClip(std::optional<Rect> clip) = 0;

  // Reads back what has been drawn so far in this frame (or in the offscreen target).
  virtual Image ReadPixels(Rect area) = 0;
  // Redirects drawing into an offscreen picture of the given size until EndOffscreen.
  virtual void BeginOffscreen(int width, int height) = 0;
  // Ends it, reading the picture into `picture`, whose buffer is reused when it is large enough.
  virtual void EndOffscreenInto(Image &picture) = 0;
  Image EndOffscreen() {
    Image picture;
    EndOffscreenInto(picture);
    return picture;
  }

  // Textures. Files are PNG or SVG; an SVG is rasterised once, to fit the size asked for keeping
  // its aspect (0 for a side leaves it free; 0 for both: its own size). Null on failure.
  virtual TextureHandle LoadTexture(const std::filesystem::path &file, int width, int height,
                                    int *outWidth, int *outHeight) = 0;
  // Starts rasterising a file off the main thread, for a later LoadTexture of the same file and
  // size, which then only makes the texture (waiting for the pixels if they are not ready yet).
  // Renderers without pixels have nothing to do ahead.
  virtual void PrepareTexture(const std::filesystem::path &, int /*width*/, int /*height*/) {}
  virtual TextureHandle CreateTexture(const Image &image) = 0;
  virtual void ReleaseTexture(TextureHandle texture) = 0;

  // Text in a TTF font at a pixel size; wrapped at wrapWidth pixels when > 0. The caller owns the
  // bitmap's texture and releases it.
  virtual TextBitmap RenderText(const std::filesystem::path &font, int pixelSize,
                                std::string_view utf8, int wrapWidth, TextAlign align) = 0;
  // The size the text would take, without rasterising.
  virtual Vec2 MeasureText(const std::filesystem::path &font, int pixelSize, std::string_view utf8,
                           int wrapWidth) = 0;
};

} // namespace engine
