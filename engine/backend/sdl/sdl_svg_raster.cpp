#include "engine/backend/sdl/sdl_svg_raster.h"

#include "engine/core/worker_pool.h"
#include "engine/render/svg_root.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Below this a picture is rasterised whole: bands pay for themselves on backdrops and pages,
// not on stickers.
constexpr int kBandedPixels = 300 * 300;
constexpr int kLeastBandRows = 64;

bool OpaqueRows(const SDL_Surface &surface, int rows) {
  for (int y = 0; y < rows; ++y) {
    const auto *row = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(surface.pixels) +
                                                       ptrdiff_t(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// SDL_image's rasterisation, converted to the texture format.
SDL_Surface *RasteriseWhole(std::string_view text, int width, int height) {
  SDL_RWops *rw = SDL_RWFromConstMem(text.data(), int(text.size()));
  if (!rw) return nullptr;
  SDL_Surface *raw = IMG_LoadSizedSVG_RW(rw, std::max(width, 0), std::max(height, 0));
  SDL_RWclose(rw);
  if (!raw || raw->format->format == kTextureFormat) return raw;
  SDL_Surface *converted = SDL_ConvertSurfaceFormat(raw, kTextureFormat, 0);
  SDL_FreeSurface(raw);
  return converted;
}

// A band per worker, each the same picture moved up by whole pixels and cut shorter, so its
// pixels are the whole rasterisation's; nullptr when the picture is small or its root cannot be
// cut, and the caller rasterises it whole.
SDL_Surface *RasteriseInBands(std::string_view text, int width, int height, bool *opaque) {
  const auto root = ParseSvgRoot(text);
  if (!root || !root->width || !root->height) return nullptr;
  // One scale for both sides, sizes rounded up, as SDL_image does when given both sides (or
  // neither); given one, its rounding of the other side moves the picture by a fraction of a pixel.
  if ((width > 0) != (height > 0)) return nullptr;
  const float w = *root->width, h = *root->height;
  const float scale = width > 0 ? std::min(float(width) / w, float(height) / h) : 1.0f;
  const int outW = int(std::ceil(w * scale)), outH = int(std::ceil(h * scale));
  const int bands = std::min(WorkerPool::Shared().threads() + 1, outH / kLeastBandRows);
  if (outW * outH < kBandedPixels || bands < 2) return nullptr;
  SDL_Surface *out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, kTextureFormat);
  if (!out) return nullptr;
  std::atomic<bool> cut = true, allOpaque = true;
  auto rasteriseBand = [&](int band) {
    const int top = outH * band / bands, rows = outH * (band + 1) / bands - top;
    const auto bandText = SvgBand(text, *root, scale, top, rows);
    SDL_Surface *pixels = bandText ? RasteriseWhole(*bandText, 0, rows) : nullptr;
    // A band rounded to another width would shift the columns: the whole picture instead.
    if (!pixels || pixels->w != outW || pixels->h < rows) {
      cut = false;
    } else {
      for (int y = 0; y < rows; ++y)
        std::memcpy(static_cast<Uint8 *>(out->pixels) + ptrdiff_t(top + y) * out->pitch,
                    static_cast<const Uint8 *>(pixels->pixels) + ptrdiff_t(y) * pixels->pitch,
                    size_t(outW) * 4);
      if (!OpaqueRows(*pixels, rows)) allOpaque = false;
    }
    SDL_FreeSurface(pixels);
  };
  JobGroup().ForEach(bands, rasteriseBand);
  if (!cut) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  if (opaque) *opaque = allOpaque;
  return out;
}

} // namespace

bool Opaque(const SDL_Surface &surface) { return OpaqueRows(surface, surface.h); }

SDL_Surface *RasteriseSvg(std::string_view text, int width, int height, bool *opaque) {
  if (SDL_Surface *banded = RasteriseInBands(text, width, height, opaque)) return banded;
  SDL_Surface *whole = RasteriseWhole(text, width, height);
  if (whole && opaque) *opaque = Opaque(*whole);
  return whole;
}

} // namespace engine
