#include "engine/core/log.h"
#include "engine/render/font.h"
#include "headless_run.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Vec2;
using engine::Vertex;

namespace {

class SdlRendererTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(headless.ok()); }
  engine::SdlRenderer &renderer() { return headless.renderer(); }
  std::filesystem::path Fixture(const char *name) {
    return testsupport::BackendFixtures() / "sprites" / "engine_test" / name;
  }
  testsupport::HeadlessRun headless;
};

struct QuadCase {
  const char *name;
  Vec2 centre, halfU,
      halfV; // halfU: from the centre to the picture's right edge; halfV: to its top
  Rect uv;
  Color tint;
};

// The picture's corners (bottom-left, bottom-right, top-right, top-left) as the draw helpers give
// them.
std::vector<Vertex> Quad(const QuadCase &c) {
  const Vec2 bl = c.centre - c.halfU - c.halfV, br = c.centre + c.halfU - c.halfV;
  const Vec2 tr = c.centre + c.halfU + c.halfV, tl = c.centre - c.halfU + c.halfV;
  const float u0 = c.uv.x, u1 = c.uv.x + c.uv.width, v0 = c.uv.y, v1 = c.uv.y + c.uv.height;
  return {{bl, c.tint, {u0, v1}},
          {br, c.tint, {u1, v1}},
          {tr, c.tint, {u1, v0}},
          {tl, c.tint, {u0, v0}}};
}

Vec2 Turned(float degrees, float length) {
  const float r = degrees * engine::kDeg2Rad;
  return {std::cos(r) * length, std::sin(r) * length};
}

} // namespace

// Rectangles take the blit path, other quads the triangle path; the two must agree, or a rotated
// or mirrored sticker would jump when its quad stops being a rectangle.
TEST_F(SdlRendererTest, BlittedRectanglesMatchTheSameQuadDrawnAsTriangles) {
  int w = 0, h = 0;
  const engine::TextureHandle arrow = renderer().LoadTexture(Fixture("arrow.svg"), 0, 0, &w, &h);
  ASSERT_TRUE(arrow);
  const Color white = Color::White();
  const QuadCase cases[] = {
      {"upright", {200, 150}, {100, 0}, {0, -50}, {0, 0, 1, 1}, white},
      {"stretched", {200, 150}, {150, 0}, {0, -30}, {0, 0, 1, 1}, white},
      {"mirrored by uv", {200, 150}, {100, 0}, {0, -50}, {1, 0, -1, 1}, white},
      {"mirrored by corners", {200, 150}, {-100, 0}, {0, -50}, {0, 0, 1, 1}, white},
      {"upside down by uv", {200, 150}, {100, 0}, {0, -50}, {0, 1, 1, -1}, white},
      {"turned 30", {200, 150}, Turned(30, 100), Turned(-60, 50), {0, 0, 1, 1}, white},
      {"turned 120 and mirrored",
       {200, 150},
       Turned(120, -80),
       Turned(30, 50),
       {0, 0, 1, 1},
       white},
      {"part of the texture", {200, 150}, {100, 0}, {0, -100}, {0, 0, 0.5f, 1}, white},
      {"tinted", {200, 150}, {100, 0}, {0, -50}, {0, 0, 1, 1}, {1, 0.5f, 0.2f, 0.6f}},
  };
  static constexpr int kBlit[6] = {0, 1, 2, 0, 2, 3};
  static constexpr int kTriangles[6] = {0, 1, 3, 1, 2, 3};
  for (const QuadCase &c : cases) {
    SCOPED_TRACE(c.name);
    const auto quad = Quad(c);
    auto draw = [&](std::span<const int> indices) {
      renderer().BeginOffscreen(400, 300);
      renderer().Clear({0.2f, 0.3f, 0.4f, 1});
      renderer().DrawTriangles(arrow, quad, indices);
      return renderer().EndOffscreen();
    };
    const Image blit = draw(kBlit), triangles = draw(kTriangles);
    const auto diff = engine::CompareImages(blit, triangles, 48);
    // Only edge pixels may differ (rotated blits filter their borders differently); a blit
    // drawn the wrong way round differs along a whole side of the arrow, about 1.6 % here.
    EXPECT_LT(diff.fraction(), 0.01)
        << diff.differingPixels << " pixels differ, by up to " << diff.maxChannelDelta;
  }
}
