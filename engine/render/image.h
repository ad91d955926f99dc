// A picture in memory: 8-bit RGBA rows, top row first. Screenshots, render-to-texture read-backs
// and decoded PNG files all travel as this.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba; // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  Color PixelAt(int x, int y) const; // clear when outside
};

// PNG encoding at a low zlib level by default: a 1080x1920 frame in tens of milliseconds.
std::optional<std::vector<uint8_t>> EncodePng(const Image &image, int zlibLevel = 1);
std::optional<Image> DecodePng(std::span<const uint8_t> bytes);

} // namespace engine
