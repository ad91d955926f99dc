/*
 * Checks how a camera's orthographic size and a canvas's match value follow from the shape of the
 * screen. Two tests feed tables of screens to the static calculations. The others build objects in
 * a test app, choose a screen through the fixture and advance frames until the components have
 * acted, so the screen has to be in place before those frames run.
 */
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/null_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "game/shell/canvas_match.h"
#include "game/shell/fit_camera_2d.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <memory>

using game::CameraAspectRatio;
using game::FitCamera2D;
using game::FitType;

namespace {

struct FitCase {
  FitType fit;
  float width, height;
  float size;
};

// Sizes are half heights in world units, at 100 pixels a unit. FitHeight gives 1920 / 2 / 100 =
// 9.6; FitWidth on the tall screen gives 1080 / 100 x (1600 / 720) / 2 = 12. SafeFit equals the
// larger of the two, so neither side of the area is cut off.
TEST(FitCamera2DTest, OrthographicSizeShowsTheDefaultPlayArea) {
  const FitCase cases[] = {
      {FitType::SafeFit, 720, 1600, 12},     // taller than the area: fit its width
      {FitType::FitHeight, 720, 1600, 9.6f}, // the area's height whatever the screen
      {FitType::FitWidth, 720, 1600, 12},
      {FitType::SafeFit, 1080, 1920, 9.6f}, // the authored screen
      {FitType::FitHeight, 1080, 1920, 9.6f},
      {FitType::FitWidth, 1080, 1920, 9.6f},
      {FitType::SafeFit, 1536, 2048, 9.6f}, // wider than the area: fit its height
      {FitType::FitWidth, 1536, 2048, 7.2f},
  };
  for (const FitCase &c : cases)
    EXPECT_NEAR(FitCamera2D::OrthographicSize(c.fit, {1080, 1920}, {c.width, c.height}, 100),
                c.size, 1e-4)
        << int(c.fit) << " on " << c.width << "x" << c.height;
}

struct CameraFitFixture : ::testing::Test {
  testsupport::TestApp app;
  std::unique_ptr<engine::NullRenderer> renderer;
  std::unique_ptr<engine::Graphics> graphics;

  // The screen the backend draws on from now on.
  void Screen(int width, int height) {
    // Graphics was built on the old renderer, so it goes before that renderer is replaced.
    graphics.reset();
    renderer = std::make_unique<engine::NullRenderer>(width, height);
    graphics = std::make_unique<engine::Graphics>(*renderer);
  }
  engine::Camera *MakeCamera() {
    engine::GameObject *go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto *camera = go->AddComponent<engine::Camera>();
    go->AddComponent<FitCamera2D>();
    return camera;
  }
};

TEST_F(CameraFitFixture, FitsOnceAfterItsIntervalOnA720By1600Screen) {
  Screen(720, 1600);
  engine::Camera *camera = MakeCamera();
  app.Frames(3);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "not before updateInterval";
  app.Frames(6);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
  // A marker that no fit here produces: a second fit on the new screen would turn it into 9.6.
  camera->orthographicSize = 3;
  Screen(1080, 1920);
  app.Frames(30);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3) << "one fit, then the check stops";
}

TEST_F(CameraFitFixture, WaitsForAScreenWithASize) {
  Screen(0, 0);
  engine::Camera *camera = MakeCamera();
  app.Frames(60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  Screen(720, 1600);
  app.Frames(7);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
}

// The pairs 0.34 / 0.35 and 0.6899 / 0.69 pin the edges of the bands. Where neither 0 nor 1
// applies, the result equals the 0.5 passed in.
TEST(CameraAspectRatioTest, TallPhonesMatchWidthWideScreensMatchHeight) {
  struct {
    float aspect, match;
  } const cases[] = {{0.34f, 0.5f},   {0.35f, 0}, {0.45f, 0}, {0.5f, 0},     {0.5625f, 0.5f},
                     {0.6899f, 0.5f}, {0.69f, 1}, {0.75f, 1}, {16.0f / 9, 1}};
  for (const auto &c : cases)
    EXPECT_EQ(CameraAspectRatio::MatchFor(c.aspect, 0.5f), c.match) << c.aspect;
}

TEST_F(CameraFitFixture, TheCanvasTakesItsMatchFromTheScreenWhenStarted) {
  Screen(720, 1600);
  engine::GameObject *canvas = engine::GameObject::Create("Canvas");
  auto *scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
  // 720 / 1600 is 0.45, which MatchFor turns into 0, so starting from 0.5 makes the change
  // visible.
  scaler->matchWidthOrHeight = 0.5f;
  canvas->AddComponent<CameraAspectRatio>();
  app.Frame();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
}

} // namespace
