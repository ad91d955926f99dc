/*
 * Fills, reads, crops and compares RGBA pictures, and turns them into PNG data and back. SavePng
 * and EncodePng share one validity check and one encoder, while LoadPng reads the whole file and
 * hands its bytes to DecodePng. Failures come back as false or an empty optional.
 */
#include "engine/render/image.h"

#include "engine/core/log.h"
#include "engine/render/png_writer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <png.h>
#include <string>

namespace engine {

Image::Image(int w, int h, Color fill) : width(w), height(h) {
  const uint8_t px[4] = {ChannelByte(fill.r), ChannelByte(fill.g), ChannelByte(fill.b),
                         ChannelByte(fill.a)};
  // A negative side counts as zero here, so nothing is allocated, though width and height keep the
  // values given.
  rgba.resize(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)) * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + long(i));
}

Color Image::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Widened to size_t before multiplying, so a large picture does not overflow int. At width 10,
  // pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t *p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t *p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  p[0] = ChannelByte(c.r);
  p[1] = ChannelByte(c.g);
  p[2] = ChannelByte(c.b);
  p[3] = ChannelByte(c.a);
}

Image Image::Crop(Rect area) const {
  // Edges round outwards, so a partly covered pixel is kept: x = 1.5 with width 2 gives x0 = 1 and
  // x1 = 4, three columns.
  const int x0 = std::clamp(int(std::floor(area.x)), 0, width);
  const int y0 = std::clamp(int(std::floor(area.y)), 0, height);
  // The lower bound x0 keeps the cropped width from going negative; an area wholly outside gives
  // an empty picture.
  const int x1 = std::clamp(int(std::ceil(area.x + area.width)), x0, width);
  const int y1 = std::clamp(int(std::ceil(area.y + area.height)), y0, height);
  Image out(x1 - x0, y1 - y0);
  for (int y = y0; y < y1; ++y) {
    const auto from = rgba.begin() + long((size_t(y) * size_t(width) + size_t(x0)) * 4);
    std::copy(from, from + long(out.width) * 4,
              out.rgba.begin() + long(size_t(y - y0) * size_t(out.width) * 4));
  }
  return out;
}

namespace {

// The fields of Image are public, so the buffer can disagree with the size; encoding such a
// picture would read past its end.
bool Encodable(const Image &image) {
  return !image.empty() && image.rgba.size() == size_t(image.width) * size_t(image.height) * 4;
}

} // namespace

std::optional<std::vector<uint8_t>> EncodePng(const Image &image, int zlibLevel) {
  if (!Encodable(image)) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(image.rgba.size() / 4);
  if (!WritePngBytes(image, zlibLevel, out)) return std::nullopt;
  return out;
}

std::optional<Image> DecodePng(std::span<const uint8_t> bytes) {
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&reader, bytes.data(), bytes.size())) return std::nullopt;
  reader.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = int(reader.width);
  image.height = int(reader.height);
  image.rgba.resize(PNG_IMAGE_SIZE(reader));
  // A row stride of 0 asks libpng for tightly packed rows, top row first, which is the layout
  // Image uses.
  if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
    png_image_free(&reader);
    return std::nullopt;
  }
  return image;
}

// The encoded bytes are kept from one call to the next: a screenshot a frame reuses their room.
bool SavePng(const Image &image, const std::filesystem::path &file, int zlibLevel) {
  if (!Encodable(image)) {
    Log::Error("Cannot encode a " + std::to_string(image.width) + "x" +
               std::to_string(image.height) + " picture for " + file.string());
    return false;
  }
  // One buffer per thread, so simultaneous saves do not share it; clear() keeps its capacity.
  thread_local std::vector<uint8_t> bytes;
  bytes.clear();
  const bool encoded = WritePngBytes(image, zlibLevel, bytes);
  // The file is opened only after encoding succeeds, so a failed encoding does not truncate an
  // existing picture.
  std::FILE *out = encoded ? std::fopen(file.c_str(), "wb") : nullptr;
  const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // fclose runs whenever the file was opened, even after a short write, and its result counts
  // because buffered bytes may fail only when flushed.
  if (!out || std::fclose(out) != 0 || !written) {
    Log::Error("Cannot write " + file.string());
    return false;
  }
  return true;
}

std::optional<Image> LoadPng(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot read " + file.string());
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto image = DecodePng(bytes);
  if (!image) Log::Error("Not a readable PNG: " + file.string());
  return image;
}

ImageDiff CompareImages(const Image &a, const Image &b, int channelThreshold) {
  ImageDiff diff;
  diff.totalPixels = std::max(a.width * a.height, b.width * b.height);
  if (a.width != b.width || a.height != b.height) {
    diff.sameSize = false;
    diff.differingPixels = diff.totalPixels;
    diff.maxChannelDelta = 255;
    return diff;
  }
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    // A pixel counts once, by its worst channel: deltas of 3, 0, 9 and 0 differ at threshold 8 but
    // not at 9.
    int worst = 0;
    for (size_t c = 0; c < 4; ++c)
      worst = std::max(worst, std::abs(int(a.rgba[i + c]) - b.rgba[i + c]));
    diff.maxChannelDelta = std::max(diff.maxChannelDelta, worst);
    if (worst > channelThreshold) ++diff.differingPixels;
  }
  return diff;
}

} // namespace engine
