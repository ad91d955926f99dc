// The root element of an SVG file, read without a full parse: the picture's size for layouts, and
// horizontal bands of it as SVG texts of their own, so a large picture can be rasterised a band
// per thread.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct SvgRoot {
  size_t begin = 0, end = 0;               // the root tag's characters, "<svg" to ">" inclusive
  std::optional<float> width, height;      // pixels; absent for relative units or none given
  std::optional<std::array<float, 4>> box; // the viewBox: x, y, width, height
  // The size it is rasterised at without a size asked for, rounded up; nullopt when unknown.
  std::optional<std::pair<int, int>> PixelSize() const;
};
std::optional<SvgRoot> ParseSvgRoot(std::string_view text);

// The same picture cut to `rows` rows of pixels from `firstRow` down, of a rasterisation at
// `scale` (output pixels per SVG pixel): rasterised `rows` pixels high, the band's pixels are the
// whole picture's there. Nullopt when the root is not one this can cut (no pixel width and
// height, or a viewBox of another aspect, which would be letterboxed).
std::optional<std::string> SvgBand(std::string_view text, const SvgRoot &root, float scale,
                                   int firstRow, int rows);

} // namespace engine
