/*
 * Checks the vertices a sprite renderer sends to be drawn, and the screen rectangle it reports,
 * against pixel corners worked out by hand. The fixture holds an app and a recording backend and
 * adds a camera; a test then builds sprite objects, draws a frame and reads back what was
 * recorded. A world point (x, y) lands at pixel (540 + 192x, 960 - 192y), because output y grows
 * downwards. Recorded draws pile up from frame to frame, so the list is cleared before a frame
 * whose draws are to be judged alone.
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
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

// A camera at the origin with the default size: 192 pixels per unit, the origin at (540, 960).
class SpriteQuadTest : public ::testing::Test {
protected:
  SpriteQuadTest() {
    // The members are built before this body runs, so the app and the recorder already exist when
    // the camera object is created.
    GameObject *camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
  }
  // The vertices of the one quad the next frame draws.
  std::vector<engine::Vertex> DrawnQuad() {
    gfx.renderer.draws.clear();
    gfx.graphics.frames().DrawFrame();
    EXPECT_EQ(gfx.renderer.draws.size(), 1u);
    // An empty list must not reach front(). Tests that index the result check for four vertices
    // first.
    return gfx.renderer.draws.empty() ? std::vector<engine::Vertex>{}
                                      : gfx.renderer.draws.front().vertices;
  }
  // Declared before the recorder, so it is built first and torn down last.
  testsupport::TestApp run;
  testsupport::RecordingGraphics gfx;
};

// Corners are listed by their place in the picture, not on the screen: flipped on x, the
// bottom-left corner lands at x = 732, to the right of the bottom-right one at 348.
struct QuadCase {
  const char *name;
  Vec3 position;
  Vec3 euler;
  Vec3 scale;
  bool flipX, flipY;
  // The fraction of the sprite that sits on the transform's position. With {0, 0} the bottom-left
  // corner is at (540, 960) and the picture spreads right and up from there.
  Vec2 pivot;
  // Output pixels of the picture's bottom-left, bottom-right, top-right and top-left corners.
  Vec2 corners[4];
};

// The sprite is 200x100 pixels at 100 per unit: 2x1 units, 384x192 pixels through the camera.
const QuadCase kQuadCases[] = {
    {"plain", {}, {}, {1, 1, 1}, false, false, {0.5f, 0.5f},
     {{348, 1056}, {732, 1056}, {732, 864}, {348, 864}}},
    {"moved", {1, 2, 5}, {}, {1, 1, 1}, false, false, {0.5f, 0.5f},
     {{540, 672}, {924, 672}, {924, 480}, {540, 480}}},
    {"turned 90 about z", {}, {0, 0, 90}, {1, 1, 1}, false, false, {0.5f, 0.5f},
     {{636, 1152}, {636, 768}, {444, 768}, {444, 1152}}},
    {"scaled", {}, {}, {2, 3, 1}, false, false, {0.5f, 0.5f},
     {{156, 1248}, {924, 1248}, {924, 672}, {156, 672}}},
    {"flipped x", {}, {}, {1, 1, 1}, true, false, {0.5f, 0.5f},
     {{732, 1056}, {348, 1056}, {348, 864}, {732, 864}}},
    {"flipped y", {}, {}, {1, 1, 1}, false, true, {0.5f, 0.5f},
     {{348, 864}, {732, 864}, {732, 1056}, {348, 1056}}},
    {"pivot bottom-left", {}, {}, {1, 1, 1}, false, false, {0, 0},
     {{540, 960}, {924, 960}, {924, 768}, {540, 768}}},
    {"flipped about an off-centre pivot", {}, {}, {1, 1, 1}, true, false, {0, 0},
     {{540, 960}, {156, 960}, {156, 768}, {540, 768}}},
    {"page turned 60 about y: half as wide", {}, {0, 60, 0}, {1, 1, 1}, false, false, {0.5f, 0.5f},
     {{444, 1056}, {636, 1056}, {636, 864}, {444, 864}}},
    {"page turned 120 about y: mirrored", {}, {0, 120, 0}, {1, 1, 1}, false, false, {0.5f, 0.5f},
     {{636, 1056}, {444, 1056}, {444, 864}, {636, 864}}},
    {"page turned 90 about y: edge-on", {}, {0, 90, 0}, {1, 1, 1}, false, false, {0.5f, 0.5f},
     {{540, 1056}, {540, 1056}, {540, 864}, {540, 864}}},
};

} // namespace

// Example for the quarter turn: the bottom-left corner (-1, -0.5) turns to (0.5, -1), which is
// pixel (540 + 96, 960 + 192) = (636, 1152). The "moved" row also has z = 5 and keeps its 384x192
// size, so depth must not scale the picture.
TEST_F(SpriteQuadTest, QuadCornersFollowPositionRotationScaleFlipAndPivot) {
  for (const QuadCase &c : kQuadCases) {
    SCOPED_TRACE(c.name);
    GameObject *go = GameObject::Create("sprite");
    go->transform()->SetPosition(c.position);
    go->transform()->SetLocalEulerAngles(c.euler);
    go->transform()->SetLocalScale(c.scale);
    auto *sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = testsupport::TestSprite(200, 100, 100, c.pivot);
    sr->flipX = c.flipX;
    sr->flipY = c.flipY;

    const auto quad = DrawnQuad();
    // Leaves the test at once on a wrong count, since the loop below indexes four vertices.
    ASSERT_EQ(quad.size(), 4u);
    // The texture's corners stay with the picture's corners, wherever those land.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(quad[size_t(i)].position.x, c.corners[i].x, 0.01f) << "corner " << i;
      EXPECT_NEAR(quad[size_t(i)].position.y, c.corners[i].y, 0.01f) << "corner " << i;
      EXPECT_EQ(quad[size_t(i)].uv, uvs[i]) << "corner " << i;
    }
    // The sprite has to be gone before the next row, or that row's frame would draw two quads and
    // fail the count in DrawnQuad.
    run.world().DestroyImmediate(go);
  }
}

// The child's offset 0.5 is doubled to 1, turned to (0, 1) and added to (-1, 0), giving (-1, 1),
// or pixel (348, 768).
TEST_F(SpriteQuadTest, ParentsCarryTheirPoseToTheSprite) {
  GameObject *parent = GameObject::Create("parent");
  parent->transform()->SetPosition({-1, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  GameObject *child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition({0.5f, 0, 0});
  child->AddComponent<SpriteRenderer>()->sprite = testsupport::TestSprite(200, 100);

  // The child sits one unit above the parent and is 4 units tall, 2 wide, on its side.
  const auto quad = DrawnQuad();
  ASSERT_EQ(quad.size(), 4u);
  // The picture's bottom-left corner (-1, -0.5) doubles to (-2, -1) and turns to (1, -2), so it
  // lands at (348 + 192, 768 + 384) = (540, 1152).
  const Vec2 expected[4] = {{540, 1152}, {540, 384}, {156, 384}, {156, 1152}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(quad[size_t(i)].position.x, expected[i].x, 0.01f) << "corner " << i;
    EXPECT_NEAR(quad[size_t(i)].position.y, expected[i].y, 0.01f) << "corner " << i;
  }
}

TEST_F(SpriteQuadTest, TintReachesEveryVertexAndAnInvisibleOrEmptySpriteDrawsNothing) {
  GameObject *go = GameObject::Create("sprite");
  auto *sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = testsupport::TestSprite(10, 10);
  sr->SetColor({1, 0.5f, 0.25f, 0.75f});
  for (const auto &v : DrawnQuad()) EXPECT_EQ(v.color, (Color{1, 0.5f, 0.25f, 0.75f}));

  // DrawnQuad expects exactly one draw, so these frames are drawn by hand. The list is cleared
  // once and must stay empty through all three.
  gfx.renderer.draws.clear();
  sr->SetColor(Color::White().WithAlpha(0));
  gfx.graphics.frames().DrawFrame();
  // Each cause is undone before the next is tried, so that a frame tests one reason for drawing
  // nothing: zero alpha, no sprite, then an inactive object.
  sr->SetColor(Color::White());
  sr->sprite = nullptr;
  gfx.graphics.frames().DrawFrame();
  sr->sprite = testsupport::TestSprite(10, 10);
  go->SetActive(false);
  gfx.graphics.frames().DrawFrame();
  EXPECT_TRUE(gfx.renderer.draws.empty());
}

TEST_F(SpriteQuadTest, ScreenRectIsTheQuadsBoundingBoxOnThePlayArea) {
  GameObject *go = GameObject::Create("sprite");
  go->transform()->SetLocalEulerAngles({0, 0, 90});
  auto *sr = go->AddComponent<SpriteRenderer>();
  // With no sprite there is no rectangle to report.
  EXPECT_FALSE(sr->screenRect());
  sr->sprite = testsupport::TestSprite(200, 100);
  const auto rect = sr->screenRect();
  ASSERT_TRUE(rect);
  // Turned on its side the sprite is 192 wide and 384 tall around (540, 960), so the top-left
  // corner is (540 - 96, 960 - 192). No frame is drawn first: the rectangle must not depend on
  // one.
  EXPECT_NEAR(rect->x, 444, 0.01f);
  EXPECT_NEAR(rect->y, 768, 0.01f);
  EXPECT_NEAR(rect->width, 192, 0.01f);
  EXPECT_NEAR(rect->height, 384, 0.01f);
}

TEST_F(SpriteQuadTest, AnInstantiatedCopyDrawsOnItsOwnAndLeavesWhenDestroyed) {
  GameObject *original = GameObject::Create("original");
  original->AddComponent<SpriteRenderer>()->sprite = testsupport::TestSprite(10, 10);
  GameObject *copy = engine::Instantiate(*original);
  EXPECT_EQ(engine::DrawRegistry::Current().world().size(), 2u);
  // The copy has to register itself; sharing the original's entry would leave the count at 1.
  run.world().DestroyImmediate(copy);
  run.world().DestroyImmediate(original);
  EXPECT_TRUE(engine::DrawRegistry::Current().world().empty());
}
