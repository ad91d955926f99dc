/*
 * Checks the camera's conversion between screen pixels and world units, and the choice of the main
 * camera. The conversion cases come from a table and are tested at the centre, at the top-left
 * corner and as a round trip. The selection test adds, disables and destroys cameras in one world
 * and asks for the main one after the changes.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "support/test_app.h"

using engine::Camera;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

Camera *MakeCamera(const char *name, Vec3 position, float size, const char *tag = "MainCamera") {
  GameObject *go = GameObject::Create(name);
  go->SetTag(tag);
  go->transform()->SetPosition(position);
  auto *camera = go->AddComponent<Camera>();
  camera->orthographicSize = size;
  return camera;
}

struct ScreenCase {
  Vec2 screen;
  float size;
  Vec3 cameraPosition;
  float pixelsPerUnit;
  Vec3 topLeftWorld; // where the screen's (0, 0) lands
};

// Pixels per unit is the screen height over twice the size, and the world's y grows upwards while
// the screen's grows downwards. Second row: 1920 / 16 = 120, so the left edge is 2 - 540 / 120 =
// -2.5 and the top is -3 + 8 = 5.
const ScreenCase kScreens[] = {
    {{1080, 1920}, 5, {0, 0, -10}, 192, {-2.8125f, 5, 0}},
    {{1080, 1920}, 8, {2, -3, -10}, 120, {-2.5f, 5, 0}},
    {{720, 1600}, 5, {0, 0, -10}, 160, {-2.25f, 5, 0}},
    {{720, 1600}, 4, {-1, 1, 0}, 200, {-2.8f, 5, 0}},
};

} // namespace

TEST(RenderCameraTest, ScreenAndWorldPointsConvertBothWaysForPhoneSizedScreens) {
  for (const ScreenCase &c : kScreens) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " size " << c.size);
    testsupport::TestApp run;
    Camera *camera = MakeCamera("cam", c.cameraPosition, c.size);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(c.screen), c.pixelsPerUnit);

    const Vec3 centre = camera->ScreenToWorldPoint({c.screen.x / 2, c.screen.y / 2, 3}, c.screen);
    EXPECT_NEAR(centre.x, c.cameraPosition.x, 1e-4f);
    EXPECT_NEAR(centre.y, c.cameraPosition.y, 1e-4f);
    EXPECT_EQ(centre.z, 3); // z passes through

    const Vec3 topLeft = camera->ScreenToWorldPoint({0, 0, 0}, c.screen);
    EXPECT_NEAR(topLeft.x, c.topLeftWorld.x, 1e-4f);
    EXPECT_NEAR(topLeft.y, c.topLeftWorld.y, 1e-4f);

    // The last point lies outside both screen sizes, so the conversion must not clamp to the
    // screen.
    for (Vec2 p : {Vec2{0, 0}, Vec2{c.screen.x, c.screen.y}, Vec2{123.5f, 1500}, Vec2{-40, 2000}}) {
      const Vec3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(p, c.screen), c.screen);
      EXPECT_NEAR(back.x, p.x, 1e-3f);
      EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
  }
}

TEST(RenderCameraTest, MainCameraIsTheLowestDepthTaggedOneElseTheFirstEnabled) {
  testsupport::TestApp run;
  EXPECT_EQ(Camera::main(), nullptr);
  // With no tagged camera present, an untagged one still serves as the main camera.
  Camera *untagged = MakeCamera("plain", {}, 5, "Untagged");
  EXPECT_EQ(Camera::main(), untagged);
  Camera *deep = MakeCamera("deep", {}, 5);
  deep->depth = 3;
  Camera *shallow = MakeCamera("shallow", {}, 5);
  shallow->depth = -1;
  EXPECT_EQ(Camera::main(), shallow);
  // The lowest depth counts only among enabled cameras, so depth 3 now wins over the disabled -1.
  shallow->SetEnabled(false);
  EXPECT_EQ(Camera::main(), deep);
  run.world().DestroyImmediate(deep->gameObject());
  EXPECT_EQ(Camera::main(), untagged);
}
