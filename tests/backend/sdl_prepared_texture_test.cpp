// Pictures rasterised ahead of use on worker threads: the pixels come back to the main thread
// through the dispatcher, and a load of them gives the picture a plain load makes.
#include "headless_run.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using engine::Color;
using engine::Image;

namespace {

class PreparedTexture : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(headless.ok()); }
  engine::SdlRenderer &renderer() { return headless.renderer(); }
  std::filesystem::path Fixture(const char *name) {
    return testsupport::BackendFixtures() / "sprites" / "engine_test" / name;
  }
  // A texture drawn alone over a clear picture of its size.
  Image Drawn(engine::TextureHandle texture, float w, float h) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const engine::Vertex quad[4] = {{{0, h}, Color::White(), {0, 1}},
                                    {{w, h}, Color::White(), {1, 1}},
                                    {{w, 0}, Color::White(), {1, 0}},
                                    {{0, 0}, Color::White(), {0, 0}}};
    renderer().BeginOffscreen(int(w), int(h));
    renderer().Clear(Color::Clear());
    renderer().DrawTriangles(texture, quad, kQuad);
    return renderer().EndOffscreen();
  }
  testsupport::HeadlessRun headless;
};

} // namespace

// Prepared, the texture is made at the start of a later frame, so that the frame that first draws
// it finds it ready; it is the picture a plain load makes, at the size asked for.
TEST_F(PreparedTexture, ArrivesThroughTheDispatcherAsThePlainLoadWouldMakeIt) {
  const auto file = Fixture("backdrop.svg");
  const size_t before = renderer().liveTextures();
  renderer().PrepareTexture(file, 300, 450);
  for (int frame = 0; frame < 600 && renderer().liveTextures() == before; ++frame) {
    headless.run().app().Step();
    if (renderer().liveTextures() == before)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(renderer().liveTextures(), before + 1) << "the pixels came back through a frame";
  int w = 0, h = 0;
  const engine::TextureHandle prepared = renderer().LoadTexture(file, 300, 450, &w, &h);
  EXPECT_EQ(renderer().liveTextures(), before + 1) << "the load made nothing more";
  const engine::TextureHandle plain = renderer().LoadTexture(file, 300, 450, nullptr, nullptr);
  ASSERT_TRUE(prepared && plain);
  EXPECT_EQ(std::pair(w, h), std::pair(300, 450));
  EXPECT_EQ(
      engine::CompareImages(Drawn(prepared, 300, 450), Drawn(plain, 300, 450), 0).differingPixels,
      0);
}

// A load that comes before the pixels are handed over waits for them (or makes them itself);
// a file that cannot be read fails its load as a plain load does.
TEST_F(PreparedTexture, ALoadBeforeTheHandOverWaitsAndAMissingFileFails) {
  renderer().PrepareTexture(Fixture("star.svg"), 80, 80);
  renderer().PrepareTexture(Fixture("missing.svg"), 10, 10);
  int w = 0, h = 0;
  EXPECT_TRUE(renderer().LoadTexture(Fixture("star.svg"), 80, 80, &w, &h));
  EXPECT_EQ(std::pair(w, h), std::pair(80, 80));
  EXPECT_FALSE(renderer().LoadTexture(Fixture("missing.svg"), 10, 10, nullptr, nullptr));
  headless.run().app().Step(); // a late hand-over of what was loaded already changes nothing
}
