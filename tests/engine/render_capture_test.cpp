/*
 * Checks pictures taken of a world area or of the screen, from the mapping of points up to the
 * queue of requested screenshots. The first test needs only the view's arithmetic. The others use
 * a fixture with one camera and one sprite, whose recording renderer keeps the clears, quads and
 * offscreen sizes that a capture caused.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "render_recorder.h"
#include "support/test_app.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::WorldView;

TEST(RenderCaptureTest, AWorldAreaFillsTheCaptureEvenWhenTheAspectDiffers) {
  struct Case {
    Rect area;
    Vec2 size;
    Vec2 world;
    Vec2 pixel;
  };
  // Each axis has its own scale, and pixel y is measured down from the area's top. Fifth row: x is
  // (0 + 1) * 400 / 4 = 100 and y is (0 + 1.5) * 400 / 2 = 300.
  const Case cases[] = {
      {{-1, -2, 4, 2}, {400, 200}, {-1, -2}, {0, 200}}, // lower-left corner
      {{-1, -2, 4, 2}, {400, 200}, {3, 0}, {400, 0}},   // upper-right corner
      {{-1, -2, 4, 2}, {400, 200}, {1, -1}, {200, 100}},
      {{-1, -2, 4, 2}, {400, 400}, {3, 0}, {400, 0}}, // stretched: 100 by 200 pixels per unit
      {{-1, -2, 4, 2}, {400, 400}, {0, -1.5f}, {100, 300}},
      {{10, 10, 1, 1}, {64, 64}, {10.25f, 10.75f}, {16, 16}},
  };
  for (const Case &c : cases) {
    const WorldView view = WorldView::ForArea(c.area, c.size);
    const Vec2 pixel = view.WorldToOutput(c.world);
    EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f);
    const Vec2 back = view.OutputToWorld(pixel);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
}

namespace {

class FrameCaptureTest : public ::testing::Test {
protected:
  FrameCaptureTest() {
    GameObject *camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 1, 1};
    // A 1x1 unit sprite centred on (2, 1).
    GameObject *go = GameObject::Create("sticker");
    go->transform()->SetPosition({2, 1, 0});
    // 100 pixels at the helper's default of 100 pixels per unit give the one-unit side.
    go->AddComponent<engine::SpriteRenderer>()->sprite = testsupport::TestSprite(100, 100);
  }
  engine::FrameRenderer &frames() { return gfx.graphics.frames(); }
  // The app is declared before the recorder, so the recorder is the newer graphics and is
  // destroyed first.
  testsupport::TestApp run;
  testsupport::RecordingGraphics gfx;
};

} // namespace

TEST_F(FrameCaptureTest, CapturingAWorldAreaDrawsOnlyTheWorldThroughTheAreasView) {
  const engine::Image picture = frames().CaptureWorldArea({1, 0, 4, 2}, 400, 200);
  EXPECT_EQ(picture.width, 400);
  EXPECT_EQ(picture.height, 200);
  EXPECT_EQ(gfx.renderer.offscreenSizes, (std::vector<std::pair<int, int>>{{400, 200}}));
  EXPECT_EQ(gfx.renderer.clears, (std::vector<Color>{{0, 0, 1, 1}}));
  ASSERT_EQ(gfx.renderer.draws.size(), 1u);
  const auto &quad = gfx.renderer.draws[0];
  EXPECT_TRUE(quad.offscreen);
  // World x 1.5..2.5, y 0.5..1.5 inside an area starting at (1, 0): pixels 50..150, 50..150.
  EXPECT_EQ(quad.vertices[0].position, (Vec2{50, 150}));
  // Vertices 0 and 2 are opposite corners, lower left and upper right, so these two fix the whole
  // rectangle.
  EXPECT_EQ(quad.vertices[2].position, (Vec2{150, 50}));

  // A colour passed in replaces the camera's background, which the first capture used.
  frames().CaptureWorldArea({1, 0, 4, 2}, 40, 20, Color::Clear());
  EXPECT_EQ(gfx.renderer.clears.back(), Color::Clear());
  // An area without width has no scale to draw at, and gives an empty picture.
  EXPECT_TRUE(frames().CaptureWorldArea({1, 0, 0, 2}, 40, 20).empty());
}

TEST_F(FrameCaptureTest, ScreenCapturesAreOfThePlayAreaClippedToIt) {
  const engine::Image shot = frames().Screenshot();
  EXPECT_EQ(shot.width, engine::kPlayWidth);
  EXPECT_EQ(shot.height, engine::kPlayHeight);
  // The play area ends at 1080 by 1920, so of the 200 by 200 asked for, 1080 - 1000 = 80 columns
  // and 1920 - 1800 = 120 rows remain.
  const engine::Image corner = frames().CaptureScreenArea({1000, 1800, 200, 200});
  EXPECT_EQ(corner.width, 80);
  EXPECT_EQ(corner.height, 120);
  // This area starts beyond the right edge, so clipping leaves nothing.
  EXPECT_TRUE(frames().CaptureScreenArea({2000, 0, 10, 10}).empty());
}

TEST_F(FrameCaptureTest, ARequestedScreenshotIsServedOnceByTheNextDrawnFrame) {
  int served = 0;
  frames().RequestScreenshot([&](const engine::Image &shot) {
    ++served;
    EXPECT_EQ(shot.width, engine::kPlayWidth);
    // Asked from inside a callback: waits for the frame after.
    frames().RequestScreenshot([&](const engine::Image &) { ++served; });
  });
  EXPECT_TRUE(frames().HasRequests());
  frames().ServeRequests();
  EXPECT_EQ(served, 1);
  // The request made inside the callback is still queued; had it been served in the same pass,
  // served would already be 2.
  EXPECT_TRUE(frames().HasRequests());
  frames().ServeRequests();
  // A further pass finds the queue empty, which shows that a served request is not kept.
  frames().ServeRequests();
  EXPECT_EQ(served, 2);
  EXPECT_FALSE(frames().HasRequests());
}
