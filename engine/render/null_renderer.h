// A renderer without pixels, for runs without SDL (engine tests). It knows what layouts need:
// texture sizes (read from a PNG's header or an SVG's root element) and an approximate size of
// text in DejaVu Sans. Read-backs are clear pictures of the right size.
#pragma once

#include "engine/render/renderer.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// The pixel size of a PNG or SVG file without decoding it; nullopt when unreadable. An SVG's is
// its root's width and height in pixels, else its viewBox's.
std::optional<std::pair<int, int>> ReadImageFileSize(const std::filesystem::path &file);
// The scale an SVG of `natural` size is rasterised at when asked for `width` x `height`.
float RasterScale(std::pair<int, int> natural, int width, int height);
// The size an SVG of `natural` size is rasterised at when asked for `width` x `height`: the aspect
// is kept, fitting inside both when both are given; 0 for both keeps the natural size.
std::pair<int, int> RasterSize(std::pair<int, int> natural, int width, int height);

class NullRenderer : public Renderer {
public:
  explicit NullRenderer(int width = kPlayWidth, int height = kPlayHeight);

  int width() const override;
  int height() const override;
  void Clear(Color) override {}
  void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  void SetClip(std::optional<Rect> clip) override { clip_ = clip; }
  Image ReadPixels(Rect area) override;
  void BeginOffscreen(int width, int height) override;
  void EndOffscreenInto(Image &picture) override;
  TextureHandle LoadTexture(const std::filesystem::path &file, int width, int height, int *outWidth,
                            int *outHeight) override;
  TextureHandle CreateTexture(const Image &image) override;
  void ReleaseTexture(TextureHandle texture) override;
  TextBitmap RenderText(const std::filesystem::path &font, int pixelSize, std::string_view utf8,
                        int wrapWidth, TextAlign align) override;
  Vec2 MeasureText(const std::filesystem::path &font, int pixelSize, std::string_view utf8,
                   int wrapWidth) override;

  size_t liveTextures() const { return textures_.size(); }
  // A live texture's pixel size; nullopt once released (or never made here).
  std::optional<std::pair<int, int>> TextureSize(TextureHandle texture) const {
    const auto it = textures_.find(texture.id);
    if (it == textures_.end()) return std::nullopt;
    return it->second;
  }
  const std::optional<Rect> &clip() const { return clip_; }

private:
  TextureHandle NewTexture(int width, int height);

  int width_, height_;
  std::vector<std::pair<int, int>> offscreen_; // sizes of the nested offscreen targets
  std::optional<Rect> clip_;
  std::unordered_map<uint32_t, std::pair<int, int>> textures_;
  uint32_t nextId_ = 1;
};

} // namespace engine
