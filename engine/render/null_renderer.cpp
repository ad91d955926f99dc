/*
 * Stands in for a real renderer by keeping sizes instead of pixels. Loading a texture reads the
 * size from its file, scales it if it is an SVG, and records it under a new handle; text is
 * measured by estimate and recorded the same way. The reported width and height follow a stack of
 * offscreen targets, so each BeginOffscreen needs its EndOffscreenInto.
 */
#include "engine/render/null_renderer.h"

#include "engine/render/svg_root.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

// --- File sizes -----------------------------------------------------------------------------

namespace {

// PNG requires IHDR to be the first chunk, so 24 bytes are enough to find the size; a shorter head
// gives nullopt.
std::optional<std::pair<int, int>> PngSize(const std::string &head) {
  // The signature (8 bytes), the IHDR chunk's length and type (8), then width and height.
  if (head.size() < 24 || head.compare(12, 4, "IHDR") != 0) return std::nullopt;
  // PNG numbers are big-endian. The cast through uint8_t stops a char above 127 from
  // sign-extending over the higher bytes. Bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080.
  auto be32 = [&](size_t at) {
    return int((uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3])));
  };
  return std::pair{be32(16), be32(20)};
}

} // namespace

std::optional<std::pair<int, int>> ReadImageFileSize(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  if (file.extension() == ".png") {
    std::string head(24, '\0');
    in.read(head.data(), 24);
    // Shrinking to the count actually read lets PngSize refuse a file that is too short.
    head.resize(size_t(in.gcount()));
    return PngSize(head);
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const auto root = ParseSvgRoot(text);
  return root ? root->PixelSize() : std::nullopt;
}

// A side of 0 or less is left free, so the other one sets the scale; with neither side, or without
// a natural size, the scale is 1.
float RasterScale(std::pair<int, int> natural, int width, int height) {
  const float nw = float(natural.first), nh = float(natural.second);
  if (nw <= 0 || nh <= 0) return 1;
  // As SDL_image rasterises: one scale for both sides, in float.
  if (width > 0 && height > 0) return std::min(float(width) / nw, float(height) / nh);
  if (width > 0) return float(width) / nw;
  if (height > 0) return float(height) / nh;
  return 1;
}

// For example, 200x100 asked for at 50x50 scales by min(0.25, 0.5) and becomes 50x25.
std::pair<int, int> RasterSize(std::pair<int, int> natural, int width, int height) {
  if (natural.first <= 0 || natural.second <= 0 || (width <= 0 && height <= 0)) return natural;
  // Sizes rounded up, as SDL_image does.
  const float scale = RasterScale(natural, width, height);
  return {int(std::ceil(float(natural.first) * scale)),
          int(std::ceil(float(natural.second) * scale))};
}

// --- Text -----------------------------------------------------------------------------------

namespace {

// DejaVu Sans: an average advance of about 0.55 em (0.32 for a space), lines of 1.164 em.
constexpr float kAdvance = 0.55f, kSpaceAdvance = 0.32f, kLineHeight = 1.164f;

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once: at size 20 it is
// 0.55 * 20 = 11 pixels wide.
float WordWidth(std::string_view word, int pixelSize) {
  int codePoints = 0;
  for (unsigned char c : word) codePoints += (c & 0xC0) != 0x80;
  return float(codePoints) * kAdvance * float(pixelSize);
}

} // namespace

// Wraps greedily: a word joins the current line if it fits after a space, else it starts the next
// line. Each finished line is folded into the widest before it is reset.
Vec2 NullRenderer::MeasureText(const std::filesystem::path &, int pixelSize, std::string_view utf8,
                               int wrapWidth) {
  const float space = kSpaceAdvance * float(pixelSize);
  float widest = 0, line = 0;
  int lines = 1;
  bool lineEmpty = true;
  size_t at = 0;
  // The comparison includes the end, so empty text still makes one pass and measures one line
  // high.
  while (at <= utf8.size()) {
    const size_t stop = std::min(utf8.find_first_of(" \n", at), utf8.size());
    const float word = WordWidth(utf8.substr(at, stop - at), pixelSize);
    // The first word of a line is not wrapped, so a word wider than wrapWidth stands alone and
    // overflows. A wrapWidth of 0 leaves only the explicit line breaks.
    if (!lineEmpty && wrapWidth > 0 && line + space + word > float(wrapWidth)) {
      widest = std::max(widest, line);
      line = word;
      ++lines;
    } else {
      line += (lineEmpty ? 0 : space) + word;
    }
    lineEmpty = false;
    if (stop < utf8.size() && utf8[stop] == '\n') {
      widest = std::max(widest, line);
      line = 0;
      lineEmpty = true;
      ++lines;
    }
    at = stop + 1;
  }
  // The last line has no separator to fold it in, so it is counted here.
  widest = std::max(widest, line);
  // Two lines at size 20 are 2 * 1.164 * 20 = 46.56, so 47 pixels high.
  return {std::ceil(widest), std::ceil(float(lines) * kLineHeight * float(pixelSize))};
}

// --- Targets and textures -------------------------------------------------------------------

NullRenderer::NullRenderer(int width, int height) : width_(width), height_(height) {}

int NullRenderer::width() const { return offscreen_.empty() ? width_ : offscreen_.back().first; }
int NullRenderer::height() const { return offscreen_.empty() ? height_ : offscreen_.back().second; }

void NullRenderer::DrawTriangles(TextureHandle, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
  for (int i : indices) {
    assert(i >= 0 && size_t(i) < vertices.size() && "triangle index out of range");
    (void)i;
  }
  (void)vertices;
}

Image NullRenderer::ReadPixels(Rect area) { return Image(width(), height()).Crop(area); }

void NullRenderer::BeginOffscreen(int width, int height) { offscreen_.emplace_back(width, height); }

void NullRenderer::EndOffscreenInto(Image &picture) {
  assert(!offscreen_.empty() && "EndOffscreen without BeginOffscreen");
  // Copied rather than bound by reference, because pop_back destroys the entry before the picture
  // is made.
  const auto [w, h] = offscreen_.back();
  offscreen_.pop_back();
  picture = Image(w, h);
}

TextureHandle NullRenderer::NewTexture(int width, int height) {
  // Ids count up from 1 and releasing one does not make it available again, so an old handle does
  // not name a newer texture unless the counter wraps.
  const TextureHandle handle{nextId_++};
  textures_[handle.id] = {width, height};
  return handle;
}

TextureHandle NullRenderer::LoadTexture(const std::filesystem::path &file, int width, int height,
                                        int *outWidth, int *outHeight) {
  auto natural = ReadImageFileSize(file);
  // On failure the out sizes stay as the caller left them.
  if (!natural) return {};
  // Only an SVG follows the requested size; other files keep their natural one.
  const auto [w, h] = file.extension() == ".svg" ? RasterSize(*natural, width, height) : *natural;
  if (outWidth) *outWidth = w;
  if (outHeight) *outHeight = h;
  return NewTexture(w, h);
}

TextureHandle NullRenderer::CreateTexture(const Image &image) {
  return NewTexture(image.width, image.height);
}

void NullRenderer::ReleaseTexture(TextureHandle texture) { textures_.erase(texture.id); }

TextBitmap NullRenderer::RenderText(const std::filesystem::path &font, int pixelSize,
                                    std::string_view utf8, int wrapWidth, TextAlign) {
  // MeasureText has already rounded up to whole pixels, so the int casts below cut nothing off.
  const Vec2 size = MeasureText(font, pixelSize, utf8, wrapWidth);
  const int w = int(size.x), h = int(size.y);
  return {NewTexture(w, h), w, h};
}

} // namespace engine
