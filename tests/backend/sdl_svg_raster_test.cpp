#include "engine/backend/sdl/sdl_svg_raster.h"

#include <SDL_image.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

std::string FixtureText(const char *name) {
  std::ifstream in(std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "tests" / "backend" /
                   "fixtures" / "sprites" / "engine_test" / name);
  return {std::istreambuf_iterator<char>(in), {}};
}

// SDL_image's own rasterisation of the whole picture, in the texture format.
SDL_Surface *Whole(const std::string &text, int width, int height) {
  SDL_RWops *rw = SDL_RWFromConstMem(text.data(), int(text.size()));
  SDL_Surface *raw = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  SDL_Surface *converted = SDL_ConvertSurfaceFormat(raw, engine::kTextureFormat, 0);
  SDL_FreeSurface(raw);
  return converted;
}

struct SizeCase {
  const char *name;
  int width, height;
};
void PrintTo(const SizeCase &c, std::ostream *out) { *out << c.name; }

class BandedRaster : public ::testing::TestWithParam<SizeCase> {};

} // namespace

// A large picture is rasterised in bands; the bands must line up with the whole rasterisation,
// at its own scale and others, or a backdrop would show seams or shifted rows.
TEST_P(BandedRaster, MatchesTheWholePictureRasterisedAtOnce) {
  const SizeCase c = GetParam();
  const std::string text = FixtureText("backdrop.svg");
  SDL_Surface *whole = Whole(text, c.width, c.height);
  bool opaque = false;
  SDL_Surface *banded = engine::RasteriseSvg(text, c.width, c.height, &opaque);
  ASSERT_TRUE(whole && banded);
  ASSERT_EQ(banded->w, whole->w);
  ASSERT_EQ(banded->h, whole->h);
  EXPECT_EQ(opaque, engine::Opaque(*whole));
  // An edge that falls exactly on one of the rasteriser's five sub-rows may take one more or one
  // fewer of them in a band than in the whole picture (float rounding of the moved picture): a
  // fifth of a pixel's coverage at most. A band moved by a row or drawn at another scale differs
  // by far more along every edge it holds.
  constexpr int kOneSubsample = 255 / 5 + 2;
  int differing = 0;
  for (int y = 0; y < whole->h; ++y) {
    const auto *a =
        reinterpret_cast<const Uint32 *>(static_cast<Uint8 *>(whole->pixels) + y * whole->pitch);
    const auto *b =
        reinterpret_cast<const Uint32 *>(static_cast<Uint8 *>(banded->pixels) + y * banded->pitch);
    for (int x = 0; x < whole->w; ++x)
      for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF)) > kOneSubsample) {
          ++differing;
          break;
        }
  }
  EXPECT_EQ(differing, 0) << c.name;
  SDL_FreeSurface(whole);
  SDL_FreeSurface(banded);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BandedRaster,
                         ::testing::Values(SizeCase{"own size", 0, 0},
                                           SizeCase{"shrunk to fit", 420, 700},
                                           SizeCase{"enlarged", 913, 1370},
                                           SizeCase{"fitted to a wide box", 2000, 1337}),
                         [](const auto &info) {
                           std::string name = info.param.name;
                           for (char &ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// Pictures too small for bands, roots that cannot be cut and sizes given by one side are
// rasterised whole.
TEST(SvgRaster, SmallPicturesAndUncuttableRootsStillRasterise) {
  const std::string backdrop = FixtureText("backdrop.svg");
  SDL_Surface *byWidth = engine::RasteriseSvg(backdrop, 913, 0);
  SDL_Surface *whole = Whole(backdrop, 913, 0);
  ASSERT_TRUE(byWidth && whole);
  EXPECT_EQ(0, std::memcmp(byWidth->pixels, whole->pixels, size_t(whole->pitch) * whole->h));
  SDL_FreeSurface(byWidth);
  SDL_FreeSurface(whole);
  for (const char *svg :
       {"<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' "
        "height='40' fill='red'/></svg>",
        "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='800' viewBox='0 0 100 "
        "400'><rect width='100' height='400' fill='red'/></svg>"}) {
    bool opaque = false;
    SDL_Surface *surface = engine::RasteriseSvg(svg, 0, 0, &opaque);
    ASSERT_TRUE(surface) << svg;
    EXPECT_EQ(surface->format->format, engine::kTextureFormat);
    EXPECT_TRUE(opaque) << svg;
    SDL_FreeSurface(surface);
  }
}
