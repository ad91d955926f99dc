// SVG pictures rasterised with SDL_image, in the format textures are made in (ARGB8888). A large
// picture is rasterised a horizontal band per worker thread: a full-screen backdrop took 80 ms on
// one thread. Safe on any thread: nothing here touches a renderer.
#pragma once

#include <SDL.h>
#include <string_view>

namespace engine {

// Every texture and target in one format: the software renderer's fast blitters (and its
// colour-modulated ones, 19 ms against 46 ms for 200 tinted sprites) are for ARGB8888.
inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Every pixel of an ARGB8888 surface at full alpha.
bool Opaque(const SDL_Surface &surface);

// The picture fitted to width x height keeping its aspect (0 for a side leaves it free; 0 for
// both: its own size), as SDL_image sizes it; nullptr when it cannot be read (IMG_GetError says
// why). `opaque` (optional) says whether every pixel is at full alpha.
SDL_Surface *RasteriseSvg(std::string_view text, int width, int height, bool *opaque = nullptr);

} // namespace engine
