/*
 * Checks where anchors, pivots and offsets put UI elements on screens of several sizes. Layout
 * values are canvas units with y up, while screen rects and transform positions are pixels with y
 * down, so expected values multiply by the scale and measure heights from the screen's top. The
 * first test builds a fresh app and canvas per screen and lays it out by hand; the second changes
 * the screen of a live canvas and lets a frame carry the change through.
 */
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "support/test_app.h"

#include <cmath>
#include <gtest/gtest.h>

#include <ostream>

using engine::GameObject;
using engine::Rect;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;

namespace {

// Compares in pixels with a tolerance of a hundredth; the trace names the element when one of the
// four values fails.
void ExpectRect(Rect got, Rect want, const char *what) {
  SCOPED_TRACE(what);
  constexpr float kEps = 1e-2f;
  EXPECT_NEAR(got.x, want.x, kEps);
  EXPECT_NEAR(got.y, want.y, kEps);
  EXPECT_NEAR(got.width, want.width, kEps);
  EXPECT_NEAR(got.height, want.height, kEps);
}

struct ScreenCase {
  Vec2 screen;
  float match;
  float scale;      // canvas units to pixels
  // Zero means the size is not checked for this case.
  Vec2 canvasUnits; // the canvas's size
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const ScreenCase &c, std::ostream *os) { *os << c.screen.x << "x" << c.screen.y << " match " << c.match; }
};

// Layouts authored for 1080x1920 on the phones the game targets: fitting the width (match 0)
// keeps the full width and grows the height, fitting the height (match 1) the other way round.
TEST(UiLayoutTest, AnchorsPivotsAndPositionsScaleWithTheScreen) {
  // On 720x1600 the width ratio is 0.667 and the height ratio 0.833. Match 0 takes the first,
  // giving 1600 / 0.667 = 2400 units of height; match 1 takes the second, giving 720 / 0.833 = 864
  // units of width. Match 0.5 takes their geometric mean, about 0.745.
  const ScreenCase cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{1080, 1920}, 1, 1, {1080, 1920}},
      {{720, 1600}, 0, 720.0f / 1080, {1080, 2400}},
      {{720, 1600}, 1, 1600.0f / 1920, {864, 1920}},
      {{720, 1600}, 0.5f, std::sqrt(720.0f / 1080 * 1600.0f / 1920), {0, 0}},
  };
  for (const ScreenCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    testsupport::TestApp app;
    GameObject *root = CreateCanvas("Canvas", {.matchWidthOrHeight = c.match});
    auto *canvas = root->GetComponent<Canvas>();
    canvas->screenSize = c.screen;
    canvas->UpdateLayout(); // the canvas's own transform takes the new scale
    const float s = c.scale, w = c.screen.x, h = c.screen.y;
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5f);
    if (c.canvasUnits.x > 0) {
      EXPECT_NEAR(canvas->size().x, c.canvasUnits.x, 1e-2f);
      EXPECT_NEAR(canvas->size().y, c.canvasUnits.y, 1e-2f);
    }

    Transform *parent = root->transform();
    auto *corner = CreateUiObject("Corner", parent,
                                  {.anchorMin = {1, 1},
                                   .anchorMax = {1, 1},
                                   .pivot = {1, 1},
                                   .anchoredPosition = {-20, -30},
                                   .sizeDelta = {200, 100}})
                       ->GetComponent<RectTransform>();
    // The pivot is the element's own top-right corner, 20 units left of and 30 below the screen's.
    // At scale 0.667 on 720x1600 the rect is x 573.3, y 20, 133.3 by 66.7 pixels.
    ExpectRect(*corner->screenRect(), {w - 220 * s, 30 * s, 200 * s, 100 * s}, "top-right corner");
    EXPECT_NEAR(corner->transform()->position().x, w - 20 * s, 1e-2f) << "the pivot's pixel";
    EXPECT_NEAR(corner->transform()->position().y, 30 * s, 1e-2f);

    auto *stretch = CreateUiObject("Stretch", parent, {.anchorMin = {0, 0}, .anchorMax = {1, 1}})
                        ->GetComponent<RectTransform>();
    // The minimum offset moves the left and bottom edges, the maximum the right and top ones. The
    // width loses 10 + 30 and the height 20 + 40, and the top edge ends 40 units below the
    // screen's top.
    stretch->SetOffsetMin({10, 20});
    stretch->SetOffsetMax({-30, -40});
    const Vec2 units = canvas->size();
    EXPECT_NEAR(stretch->rect().width, units.x - 40, 1e-2f);
    EXPECT_NEAR(stretch->rect().height, units.y - 60, 1e-2f);
    ExpectRect(*stretch->screenRect(), {10 * s, 40 * s, w - 40 * s, h - 60 * s}, "stretched");

    auto *pivot = CreateUiObject("Pivot", parent, {.pivot = {0, 0}, .sizeDelta = {100, 50}})
                      ->GetComponent<RectTransform>();
    // The element extends right and up from the centre, so its top edge is 50 units above it.
    ExpectRect(*pivot->screenRect(), {w / 2, h / 2 - 50 * s, 100 * s, 50 * s},
               "lower-left pivot at the centre");

    auto *bar = CreateUiObject("Bar", parent,
                               {.anchorMin = {0, 0},
                                .anchorMax = {1, 0},
                                .pivot = {0.5f, 0},
                                .anchoredPosition = {0, 100},
                                .sizeDelta = {0, 150}})
                    ->GetComponent<RectTransform>();
    // The bar's bottom is 100 units above the screen's and its top 150 higher, hence 250. A size
    // delta of 0 across stretched anchors keeps the full width.
    ExpectRect(*bar->screenRect(), {0, h - 250 * s, w, 150 * s}, "bottom bar");
    auto *badge = CreateUiObject("Badge", bar->transform(),
                                 {.anchorMin = {0, 1},
                                  .anchorMax = {0, 1},
                                  .anchoredPosition = {40, 0},
                                  .sizeDelta = {60, 60}})
                      ->GetComponent<RectTransform>();
    // The bar's top-left is at (0, h - 250 * s). The badge is centred 40 units to the right of it,
    // so its edges lie 30 units around that point: left at 10, top at 280 above the bottom.
    ExpectRect(*badge->screenRect(), {10 * s, h - 280 * s, 60 * s, 60 * s},
               "a child anchored to its parent's top-left");
  }
}

TEST(UiLayoutTest, AScreenChangeReachesTransformsByTheNextFrame) {
  testsupport::TestApp app;
  EventSystem::Install(app.app());
  GameObject *root = CreateCanvas("Canvas");
  auto *corner = CreateUiObject("Corner", root->transform(),
                                {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .sizeDelta = {100, 100}})
                     ->GetComponent<RectTransform>();
  // The position is right before a frame has run.
  EXPECT_NEAR(corner->transform()->position().x, 1080, 1e-3f);
  EXPECT_NEAR(corner->transform()->position().y, 1920, 1e-3f);
  root->GetComponent<Canvas>()->screenSize = {720, 1600};
  app.Frame();
  EXPECT_NEAR(corner->transform()->position().x, 720, 1e-2f);
  EXPECT_NEAR(corner->transform()->position().y, 1600, 1e-2f);
  EXPECT_NEAR(corner->anchoredPosition().x, 0, 1e-3f) << "the anchored position is kept";

  corner->transform()->SetPosition({600, 1500, 0}); // a tween moving the element on screen
  app.Frame();
  const float s = 720.0f / 1080;
  // The anchor is at pixel (720, 1600), so the new position is 120 pixels left and 100 up; divided
  // by 0.667 that is (-180, 150) units.
  EXPECT_NEAR(corner->anchoredPosition().x, -120 / s, 1e-2f) << "folded back into the layout";
  EXPECT_NEAR(corner->anchoredPosition().y, 100 / s, 1e-2f);
}

} // namespace
