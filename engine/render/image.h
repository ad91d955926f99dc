// A picture in memory: 8-bit RGBA rows, top row first. Screenshots, render-to-texture read-backs
// and decoded PNG files all travel as this.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A colour channel as a byte, rounded and clamped.
inline uint8_t ChannelByte(float channel) {
  return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba; // width * height * 4 bytes

  Image() = default;
  Image(int w, int h, Color fill = Color::Clear());

  bool empty() const { return width <= 0 || height <= 0; }
  Color PixelAt(int x, int y) const;        // clear when outside
  void SetPixel(int x, int y, Color color); // ignored when outside
  // The part inside `area` (pixels, clipped to the picture).
  Image Crop(Rect area) const;
};

// PNG encoding at a low zlib level by default, in bands on worker threads (png_writer.h).
std::optional<std::vector<uint8_t>> EncodePng(const Image &image, int zlibLevel = 1);
std::optional<Image> DecodePng(std::span<const uint8_t> bytes);
// Whole files; failures are logged with the path.
bool SavePng(const Image &image, const std::filesystem::path &file, int zlibLevel = 1);
std::optional<Image> LoadPng(const std::filesystem::path &file);

// How two pictures of one size differ: a pixel differs when any channel differs by more than the
// threshold (0..255). Pictures of different sizes differ everywhere.
struct ImageDiff {
  int differingPixels = 0;
  int totalPixels = 0;
  int maxChannelDelta = 0;
  bool sameSize = true;
  double fraction() const { return totalPixels ? double(differingPixels) / totalPixels : 0.0; }
};
ImageDiff CompareImages(const Image &a, const Image &b, int channelThreshold);

} // namespace engine
