/*
 * Checks how sprites are found, measured, turned into textures and released, and how the null
 * renderer measures text. The fixture points an app at a temporary content folder that the tests
 * fill with small SVG and PNG files. A sprite's size is known from its file alone, while its
 * texture is made at the first request or draw and then shared. Tests that count textures make
 * their own null renderer, so the app's textures stay out of the count.
 */
#include "engine/core/log.h"
#include "engine/render/draw.h"
#include "engine/render/graphics.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite.h"
#include "support/test_app.h"

#include <fstream>
#include <gtest/gtest.h>

using engine::SpriteLibrary;

namespace {

// Creates the missing parent folders first, because opening a file does not. The stream is a
// temporary, so the text is flushed and the file closed before the function returns.
void Write(const std::filesystem::path &file, const std::string &text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A run whose content folder is a fresh directory the test fills with sprites.
class SpriteLibraryTest : public ::testing::Test {
protected:
  SpriteLibraryTest() : run(Config()) {}
  // Runs while run is being initialised, so it may use only content, which is declared earlier and
  // already exists. The same order keeps the folder in place until the app is gone.
  engine::AppConfig Config() {
    auto config = testsupport::TestConfig({});
    config.contentDir = content.path();
    return config;
  }
  std::filesystem::path Sprites() const { return content.path() / "sprites"; }
  testsupport::TempDir content;
  testsupport::TestApp run;
};

} // namespace

TEST_F(SpriteLibraryTest, FileSizesComeFromThePngHeaderOrTheSvgRoot) {
  struct Case {
    const char *file;
    std::string text; // empty: a PNG
    std::optional<std::pair<int, int>> size;
  };
  // Width and height count only when both are given as plain or px lengths; otherwise the last two
  // numbers of the viewBox decide. So c.svg's 120.5 rounds up to 121, d.svg's percentages are
  // passed over, and e.svg, with a width but no height, gives 8 by 4. Its stroke-width must not be
  // taken for a width. A file that is neither kind of picture gives no size.
  const Case cases[] = {
      {"a.png", "", std::pair{30, 20}},
      {"b.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='64px' height=\"32\"/>",
       std::pair{64, 32}},
      {"c.svg",
       "<?xml version='1.0'?>\n<svg viewBox='0 0 120.5 60' xmlns='http://www.w3.org/2000/svg'>",
       std::pair{121, 60}},
      {"d.svg", "<svg width='100%' height='100%' viewBox='-5 -5 10,20'>", std::pair{10, 20}},
      {"e.svg", "<svg stroke-width='3' viewBox='0 0 8 4' width='16'>", std::pair{8, 4}},
      {"f.svg", "<html>not a picture</html>", std::nullopt},
      {"g.png", "not a png", std::nullopt},
  };
  std::filesystem::create_directories(Sprites());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    if (c.text.empty())
      ASSERT_TRUE(engine::SavePng(engine::Image(30, 20), Sprites() / c.file));
    else
      Write(Sprites() / c.file, c.text);
    EXPECT_EQ(engine::ReadImageFileSize(Sprites() / c.file), c.size);
  }
}

TEST_F(SpriteLibraryTest, SpritesAreFoundByNameCachedAndSizedWithoutABackend) {
  Write(Sprites() / "stickers" / "hat.svg", "<svg width='100' height='50'/>");
  std::filesystem::create_directories(Sprites() / "cards");
  ASSERT_TRUE(engine::SavePng(engine::Image(30, 20), Sprites() / "cards" / "card.png"));

  SpriteLibrary &library = SpriteLibrary::Current(); // the App's null graphics
  const engine::SpritePtr hat = library.Get("stickers/hat");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->width, 100);
  EXPECT_EQ(hat->height, 50);
  EXPECT_TRUE(hat->Texture());
  // The same pointer comes back, so a second lookup neither reads the file again nor makes another
  // sprite.
  EXPECT_EQ(library.Get("stickers/hat"), hat);
  // The name may carry its extension or leave it out.
  EXPECT_EQ(library.Get("stickers/hat.svg")->width, 100);

  // An SVG fits the size asked for, keeping its aspect; a PNG keeps its own.
  const auto sized = library.GetSized("stickers/hat", 300, 300);
  // The hat is twice as wide as it is high, so the width fills the 300 by 300 box and the height
  // becomes 150.
  EXPECT_EQ(std::pair(sized->width, sized->height), std::pair(300, 150));
  // A zero leaves that side free: a height of 75 alone gives a width of 150.
  EXPECT_EQ(library.GetSized("stickers/hat", 0, 75)->width, 150);
  EXPECT_EQ(library.GetSized("cards/card", 300, 300)->width, 30);

  engine::LogCapture log;
  EXPECT_FALSE(library.Get("stickers/missing"));
  // The repeated lookup fails as well but is not logged again, so a missing sprite asked for often
  // does not flood the log.
  EXPECT_FALSE(library.Get("stickers/missing"));
  EXPECT_EQ(log.Count("stickers/missing"), 1);
}

TEST_F(SpriteLibraryTest, AFilePictureIsRasterisedOnceWhenFirstDrawnAndSharedByItsCopies) {
  Write(Sprites() / "stickers" / "hat.svg", "<svg width='100' height='50'/>");
  engine::NullRenderer renderer;
  engine::Graphics graphics(renderer);
  {
    const engine::SpritePtr hat = graphics.sprites().GetSized("stickers/hat", 40, 40);
    ASSERT_TRUE(hat);
    EXPECT_EQ(std::pair(hat->width, hat->height), std::pair(40, 20)) << "sized before any pixel";
    EXPECT_EQ(renderer.liveTextures(), 0u) << "nothing rasterised for a picture not yet drawn";
    // The copy shares the file picture with its source, so the texture made through the copy below
    // is also the one hat returns.
    const auto copy = std::make_shared<engine::Sprite>(*hat); // as content re-pivots a sprite
    const engine::TextureHandle texture = copy->Texture();
    EXPECT_TRUE(texture);
    EXPECT_EQ(hat->Texture(), texture);
    EXPECT_EQ(graphics.sprites().GetSized("stickers/hat", 40, 40)->Texture(), texture);
    EXPECT_EQ(renderer.liveTextures(), 1u) << "one picture, rasterised once";
  }
}

// The first draw sets the raster size while the quad is reasonably near the laid-out 40 by 20. At
// 60 by 30 the scale is 1.5, and the texture follows it. Edge-on, the width is 0, but the height
// gives 30 / 20 = 1.5 and so the same 60 by 30. A tenth or five times the size is treated as a
// passing state of an animation, and the laid-out size is used instead.
TEST_F(SpriteLibraryTest, AFilePictureIsRasterisedAtTheSizeOfItsFirstDrawUnlessThatIsAnEntrance) {
  struct Case {
    const char *name;
    engine::Vec2 drawn; // the quad's bottom and left edges, output pixels
    std::pair<int, int> texture;
  };
  // The sprite is laid out at 40x20.
  const Case cases[] = {
      {"drawn smaller", {24, 12}, {24, 12}},
      {"drawn larger", {60, 30}, {60, 30}},
      {"turning edge-on: its height decides", {0, 30}, {60, 30}},
      {"popping up from nothing", {4, 2}, {40, 20}},
      {"zoomed far in", {200, 100}, {40, 20}},
  };
  Write(Sprites() / "stickers" / "hat.svg", "<svg width='100' height='50'/>");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The first draw fixes a picture's raster size, so each case needs a renderer and library that
    // have not drawn it yet.
    engine::NullRenderer renderer;
    engine::Graphics graphics(renderer);
    const engine::SpritePtr hat = graphics.sprites().GetSized("stickers/hat", 40, 40);
    ASSERT_TRUE(hat);
    engine::DrawContext context(renderer, nullptr);
    // From the lower left corner round to the upper left: drawn.x is the length of the bottom edge
    // and drawn.y that of the left edge, which goes up and so subtracts.
    const engine::Vec2 corners[4] = {{100, 100},
                                     {100 + c.drawn.x, 100},
                                     {100 + c.drawn.x, 100 - c.drawn.y},
                                     {100, 100 - c.drawn.y}};
    context.DrawSpriteQuad(*hat, corners, engine::Color::White());
    // Within a pixel: SDL_image rounds the sides up after scaling in float.
    const auto size = renderer.TextureSize(hat->Texture());
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->first, c.texture.first, 1);
    EXPECT_NEAR(size->second, c.texture.second, 1);
    EXPECT_EQ(std::pair(hat->width, hat->height), std::pair(40, 20)) << "laid out as before";
    context.DrawSpriteQuad(*hat, corners, engine::Color::White());
    EXPECT_EQ(renderer.liveTextures(), 1u) << "never rasterised twice";
  }
}

TEST_F(SpriteLibraryTest, ASpriteFromAPictureGivesItsTextureBackWithItsLastReference) {
  engine::NullRenderer renderer;
  // Declared outside the block so that it outlives the graphics and the library that made it.
  engine::SpritePtr kept;
  {
    engine::Graphics graphics(renderer);
    EXPECT_EQ(&SpriteLibrary::Current(), &graphics.sprites()); // the newest graphics wins
    const auto white = graphics.sprites().White();
    EXPECT_EQ(std::pair(white->width, white->height), std::pair(1, 1));
    auto snapshot = graphics.sprites().FromImage(engine::Image(40, 30), "snapshot");
    EXPECT_EQ(snapshot->width, 40);
    // The two live textures are the white sprite's and the snapshot's; dropping the snapshot's
    // only reference leaves the white one.
    EXPECT_EQ(renderer.liveTextures(), 2u);
    snapshot.reset();
    EXPECT_EQ(renderer.liveTextures(), 1u);

    kept = graphics.sprites().FromImage(engine::Image(4, 4));
  }
  // With the inner graphics gone, the current library is again one that uses another renderer.
  EXPECT_NE(&SpriteLibrary::Current().renderer(), static_cast<engine::Renderer *>(&renderer));
  // The library gave back its own (the white one); a sprite kept past it is only a husk, and
  // dropping it later touches nothing.
  EXPECT_EQ(renderer.liveTextures(), 1u);
  kept.reset();
  EXPECT_EQ(renderer.liveTextures(), 1u);
}

TEST(RenderNullRendererTest, TextSizesGrowWithLinesAndStayInsideTheWrapWidth) {
  engine::NullRenderer renderer;
  const std::filesystem::path font = "unused.ttf";
  // A wrap width of 0 means no wrapping, so this is the size of a single line, the measure for the
  // checks below.
  const engine::Vec2 one = renderer.MeasureText(font, 40, "Hello", 0);
  EXPECT_GT(one.x, 0);
  // Empty text has no width but keeps the height of one line.
  EXPECT_EQ(renderer.MeasureText(font, 40, "", 0), (engine::Vec2{0, one.y}));
  EXPECT_EQ(renderer.MeasureText(font, 40, "Hello\nHello", 0), (engine::Vec2{one.x, 2 * one.y}));

  const std::string text = "the quick brown fox jumps over the lazy dog";
  const engine::Vec2 line = renderer.MeasureText(font, 40, text, 0);
  const engine::Vec2 wrapped = renderer.MeasureText(font, 40, text, 300);
  EXPECT_EQ(line.y, one.y);
  EXPECT_LE(wrapped.x, 300);
  EXPECT_GE(wrapped.y, 3 * one.y);
  // Doubling the font size should roughly double the width; 1.9 leaves room for rounding.
  EXPECT_GT(renderer.MeasureText(font, 80, "Hello", 0).x, 1.9f * one.x);
}
