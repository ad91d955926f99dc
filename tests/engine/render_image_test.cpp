/*
 * Checks the picture type and its PNG reading and writing: round trips in memory and through
 * files, refusal of broken input, and pixel access, cropping and comparison. The round trips use
 * seeded noise, so a failure repeats with the same bytes. Failures come back as empty results, and
 * for files the log must also name the path.
 */
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <random>

using engine::Color;
using engine::Image;

namespace {

// The alpha bytes are random too, so a round trip also has to keep the colour of fully transparent
// pixels.
Image Noise(int width, int height, unsigned seed) {
  Image image(width, height);
  std::mt19937 random(seed);
  for (auto &byte : image.rgba) byte = uint8_t(random());
  return image;
}

} // namespace

TEST(RenderImageTest, PngRoundTripKeepsEveryByteAtEveryCompressionLevel) {
  struct Case {
    int width, height, level;
  };
  // 700 rows are deflated in several bands, joined into one stream.
  for (const Case c :
       {Case{1, 1, 1}, Case{3, 2, 0}, Case{257, 13, 1}, Case{64, 65, 9}, Case{300, 700, 1}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " level " << c.level);
    const Image original = Noise(c.width, c.height, unsigned(c.width * 31 + c.height));
    const auto png = engine::EncodePng(original, c.level);
    ASSERT_TRUE(png);
    const auto decoded = engine::DecodePng(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, c.width);
    EXPECT_EQ(decoded->height, c.height);
    EXPECT_EQ(decoded->rgba, original.rgba);
  }
}

TEST(RenderImageTest, BrokenPngBytesAndEmptyPicturesGiveNothing) {
  const auto png = engine::EncodePng(Noise(8, 8, 1));
  ASSERT_TRUE(png);
  // The first half keeps a valid beginning, so decoding has to notice the missing rest; the
  // garbage below fails from its first byte.
  const std::vector<uint8_t> truncated(png->begin(), png->begin() + long(png->size() / 2));
  const std::vector<uint8_t> garbage(100, 0x42);
  EXPECT_FALSE(engine::DecodePng(truncated));
  EXPECT_FALSE(engine::DecodePng(garbage));
  EXPECT_FALSE(engine::DecodePng({}));
  EXPECT_FALSE(engine::EncodePng(Image{}));
}

TEST(RenderImageTest, SavedFilesLoadBackAndMissingFilesAreLogged) {
  testsupport::TempDir dir;
  const Image original = Noise(5, 7, 2);
  ASSERT_TRUE(engine::SavePng(original, dir.path() / "a.png"));
  const auto loaded = engine::LoadPng(dir.path() / "a.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->rgba, original.rgba);

  // Capturing starts after the successful save and load, so the entries checked below come from
  // the two failures.
  engine::LogCapture log;
  EXPECT_FALSE(engine::LoadPng(dir.path() / "missing.png"));
  // Saving does not create the missing folder; it fails.
  EXPECT_FALSE(engine::SavePng(original, dir.path() / "no-such-dir" / "b.png"));
  EXPECT_TRUE(log.Contains("missing.png"));
  EXPECT_TRUE(log.Contains("b.png"));
}

TEST(RenderImageTest, PixelsCropsAndComparisons) {
  Image image(4, 3, Color::Black());
  image.SetPixel(3, 2, {1, 0, 0, 1});
  image.SetPixel(9, 9, Color::White()); // outside: ignored
  EXPECT_EQ(image.PixelAt(3, 2), (Color{1, 0, 0, 1}));
  // Reading outside the picture gives the clear colour, the counterpart of the ignored write
  // above.
  EXPECT_EQ(image.PixelAt(-1, 0), Color::Clear());

  // Clipped to the 4 by 3 picture, the crop covers x 2..3 and y 1..2, so its pixel (1, 1) is the
  // source's (3, 2).
  const Image crop = image.Crop({2, 1, 10, 10});
  EXPECT_EQ(crop.width, 2);
  EXPECT_EQ(crop.height, 2);
  EXPECT_EQ(crop.PixelAt(1, 1), (Color{1, 0, 0, 1}));

  Image other = image;
  other.rgba[0] = 10; // one channel of one pixel, by 10
  // The tolerance is inclusive: a difference of 10 passes at 10 and counts at 9.
  EXPECT_EQ(engine::CompareImages(image, other, 10).differingPixels, 0);
  const auto diff = engine::CompareImages(image, other, 9);
  EXPECT_EQ(diff.differingPixels, 1);
  EXPECT_EQ(diff.maxChannelDelta, 10);
  // One differing pixel out of 4 * 3 = 12.
  EXPECT_DOUBLE_EQ(diff.fraction(), 1.0 / 12);
  EXPECT_FALSE(engine::CompareImages(image, crop, 255).sameSize);
  // Pictures of different sizes count as wholly different, even at a tolerance that would accept
  // any channel value.
  EXPECT_EQ(engine::CompareImages(image, crop, 255).fraction(), 1.0);
}
