/*
 * Reads the size and viewBox from an SVG's root tag by plain text search, and builds a copy of the
 * document that shows only a horizontal band of it. ParseSvgRoot records where the tag sits, so
 * SvgBand has to be given the same text that was parsed. Only the root tag is rewritten; what
 * stands before and after it is copied unchanged.
 */
#include "engine/render/svg_root.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where attribute `name`'s whole `name="value"` sits inside a tag, and its value; nullopt when
// absent.
struct Found {
  size_t begin, end; // the attribute, name to closing quote inclusive
  std::string value;
};
std::optional<Found> FindAttribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // The name must follow white space, so a search for "width" passes over "stroke-width" and
    // goes on to the next occurrence.
    const bool wordStart = at > 0 && IsSpace(tag[at - 1]);
    size_t eq = at + name.size();
    while (eq < tag.size() && IsSpace(tag[eq])) ++eq;
    if (!wordStart || eq >= tag.size() || tag[eq] != '=') continue;
    size_t open = eq + 1;
    while (open < tag.size() && IsSpace(tag[open])) ++open;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
    const size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return Found{at, close + 1, std::string(tag.substr(open + 1, close - open - 1))};
  }
  return std::nullopt;
}

// A length in pixels; nullopt for relative units (percentages) or garbage.
std::optional<float> PixelLength(const std::string &text) {
  char *end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || value <= 0) return std::nullopt;
  // What strtof did not consume is the unit: "12pt" leaves "pt" and gives 12 * 96 / 72 = 16
  // pixels.
  const std::string unit(end);
  if (unit.empty() || unit == "px") return value;
  if (unit == "pt") return value * 96.0f / 72.0f;
  return std::nullopt;
}

std::optional<std::array<float, 4>> ViewBox(std::string text) {
  // strtof skips white space but not commas, so this lets "0,0,100,50" read like "0 0 100 50".
  std::replace(text.begin(), text.end(), ',', ' ');
  std::array<float, 4> box{};
  const char *p = text.c_str();
  for (float &v : box) {
    char *next = nullptr;
    v = std::strtof(p, &next);
    if (next == p) return std::nullopt;
    p = next;
  }
  if (box[2] <= 0 || box[3] <= 0) return std::nullopt;
  return box;
}

} // namespace

std::optional<SvgRoot> ParseSvgRoot(std::string_view text) {
  const size_t begin = text.find("<svg");
  if (begin == std::string_view::npos) return std::nullopt;
  const size_t close = text.find('>', begin);
  SvgRoot root;
  root.begin = begin;
  root.end = close == std::string_view::npos ? text.size() : close + 1;
  const std::string_view tag = text.substr(begin, root.end - begin);
  if (auto w = FindAttribute(tag, "width")) root.width = PixelLength(w->value);
  if (auto h = FindAttribute(tag, "height")) root.height = PixelLength(h->value);
  if (auto box = FindAttribute(tag, "viewBox")) root.box = ViewBox(box->value);
  return root;
}

std::optional<std::pair<int, int>> SvgRoot::PixelSize() const {
  // Rounding up keeps a partly covered last pixel: 100.2 becomes 101. One side alone is not
  // enough, and the viewBox is used instead.
  if (width && height) return std::pair{int(std::ceil(*width)), int(std::ceil(*height))};
  if (box) return std::pair{int(std::ceil((*box)[2])), int(std::ceil((*box)[3]))};
  return std::nullopt;
}

std::optional<std::string> SvgBand(std::string_view text, const SvgRoot &root, float scale,
                                   int firstRow, int rows) {
  if (!root.width || !root.height || scale <= 0 || rows <= 0) return std::nullopt;
  const std::array<float, 4> box =
      root.box.value_or(std::array{0.0f, 0.0f, *root.width, *root.height});
  const float unitsPerPixel = box[3] / *root.height; // viewBox units per SVG pixel
  // Both axes must share one scale. A 200x100 viewBox shown at 100x50 has 2 units per pixel each
  // way and passes; at 100x100 it has 2 across and 1 down and is refused.
  if (std::fabs(box[2] / *root.width - unitsPerPixel) > 1e-4f * unitsPerPixel) return std::nullopt;
  // Rows are counted in output pixels. At scale 2, 50 rows from row 100 start at SVG pixel 50 and
  // are 25 tall; with 2 units per pixel the viewBox moves down by 100 and is 50 high.
  const float top = float(firstRow) / scale, height = float(rows) / scale; // SVG pixels
  // The root tag again without its size and viewBox, which the band's replace.
  std::string tag(text.substr(root.begin, root.end - root.begin));
  // Each name is searched for in the tag as it now stands, because an erase shifts the positions
  // after it.
  for (const char *name : {"width", "height", "viewBox"})
    if (auto found = FindAttribute(tag, name)) tag.erase(found->begin, found->end - found->begin);
  char size[160];
  // Nine significant digits are enough to read a float back exactly.
  std::snprintf(
      size, sizeof size, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"",
      double(*root.width), double(height), double(box[0]), double(box[1] + top * unitsPerPixel),
      double(box[2]), double(height * unitsPerPixel));
  // Position 4 is just behind "<svg"; the inserted text brings its own leading space.
  tag.insert(4, size);
  std::string band(text.substr(0, root.begin));
  band += tag;
  band += text.substr(root.end);
  return band;
}

} // namespace engine
