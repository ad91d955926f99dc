/*
 * Draws a filled image into a recording renderer and checks how much of its rect is covered and
 * where. Each case sets the fill fields on one shared image; DrawFill turns the recorded triangles
 * into a covered fraction and a bounding box. The two are checked together because neither is
 * enough alone: an eighth and a quarter turn of a radial fill have the same box but different
 * areas.
 */
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "render_recorder.h"
#include "support/test_app.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using engine::Rect;
using namespace engine::ui;

namespace {

// What one draw of a 200x100 filled image covered, as a fraction of its rect and the box of the
// covered part in the unit square (y up).
struct Covered {
  // Zero with an empty box when the image recorded no draw.
  float fraction = 0;
  Rect box;
};

// Measures the last recorded draw. The fraction is the sum of the triangle areas over 200 * 100,
// so it is right as long as triangles do not overlap: two halves of 10000 each give 1.
Covered DrawFill(Image &image) {
  testsupport::RecordingRenderer renderer;
  engine::DrawContext context(renderer, nullptr);
  const UiMatrix identity;
  UiDrawArgs args{context, identity, Rect{0, 0, 200, 100}, 1, 1};
  image.Draw(args);
  Covered out;
  if (renderer.draws.empty()) return out;
  const auto &d = renderer.draws.back();
  float area = 0;
  // Adding 2 to i, rather than subtracting from the unsigned size, keeps the bound right for an
  // empty index list.
  for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
    const engine::Vec2 a = d.vertices[d.indices[i]].position;
    const engine::Vec2 b = d.vertices[d.indices[i + 1]].position;
    const engine::Vec2 c = d.vertices[d.indices[i + 2]].position;
    // Half the cross product of two edges is the triangle's area; fabs makes the winding
    // irrelevant.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  // The starting values lie far outside the rect, so the first vertex replaces them.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::Vertex &v : d.vertices) {
    x0 = std::min(x0, v.position.x / 200), x1 = std::max(x1, v.position.x / 200);
    y0 = std::min(y0, v.position.y / 100), y1 = std::max(y1, v.position.y / 100);
  }
  out.fraction = area / (200 * 100);
  out.box = {x0, y0, x1 - x0, y1 - y0};
  return out;
}

struct FillCase {
  const char *name;
  FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  float fraction;
  Rect box; // unit square, y up; ignored when nothing draws
};

TEST(UiImageFillTest, TheFilledFractionAndPlaceFollowMethodOriginAndAmount) {
  using FM = FillMethod;
  // A twelfth of a turn is 30 degrees. In the unit square it cuts a triangle from the centre to
  // the bottom edge, 0.5 high and 0.5 * tan30 = 0.289 wide, so its area is 0.125 * tan30 = 0.072.
  // On the 200x100 rect that is 57.7 by 50 pixels; a true 30 degrees there would be just 28.9
  // wide.
  const float tan30 = std::tan(30 * engine::kDeg2Rad);
  const FillCase cases[] = {
      {"horizontal from the left", FM::Horizontal, 0, 0.3f, true, 0.3f, {0, 0, 0.3f, 1}},
      {"horizontal from the right", FM::Horizontal, 1, 0.3f, true, 0.3f, {0.7f, 0, 0.3f, 1}},
      {"vertical from the bottom", FM::Vertical, 0, 0.75f, true, 0.75f, {0, 0, 1, 0.75f}},
      {"vertical from the top", FM::Vertical, 1, 0.25f, true, 0.25f, {0, 0.75f, 1, 0.25f}},
      {"amounts above one fill it all", FM::Horizontal, 0, 1.5f, true, 1, {0, 0, 1, 1}},
      {"nothing at zero", FM::Radial360, 0, 0, true, 0, {}},
      {"radial 360: an eighth reaches the corner",
       FM::Radial360,
       0,
       0.125f,
       true,
       0.125f,
       {0, 0, 0.5f, 0.5f}},
      {"radial 360: clockwise from the bottom turns to the left",
       FM::Radial360,
       0,
       0.25f,
       true,
       0.25f,
       {0, 0, 0.5f, 0.5f}},
      {"radial 360: anticlockwise turns to the right",
       FM::Radial360,
       0,
       0.25f,
       false,
       0.25f,
       {0.5f, 0, 0.5f, 0.5f}},
      {"radial 360: angles are the square's, not the rect's",
       FM::Radial360,
       0,
       1.0f / 12,
       true,
       0.125f * tan30,
       {0.5f - 0.5f * tan30, 0, 0.5f * tan30, 0.5f}},
      {"radial 360: half from the top", FM::Radial360, 2, 0.5f, true, 0.5f, {0.5f, 0, 0.5f, 1}},
      {"radial 360: whole", FM::Radial360, 0, 1, true, 1, {0, 0, 1, 1}},
      {"radial 180: half from the bottom edge",
       FM::Radial180,
       0,
       0.5f,
       true,
       0.5f,
       {0, 0, 0.5f, 1}},
      {"radial 90: half from the bottom-left corner",
       FM::Radial90,
       0,
       0.5f,
       true,
       0.5f,
       {0, 0, 1, 1}},
  };
  testsupport::TestApp app;
  auto *image = engine::GameObject::Create("Bar")->AddComponent<Image>();
  image->type = ImageType::Filled;
  for (const FillCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The image is reused, so a case has to set all four fields or it would inherit the previous
    // one's.
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    image->fillClockwise = c.clockwise;
    const Covered got = DrawFill(*image);
    EXPECT_NEAR(got.fraction, c.fraction, 1e-4f);
    // With nothing drawn there is no box to compare.
    if (c.fraction == 0) continue;
    EXPECT_NEAR(got.box.x, c.box.x, 1e-4f);
    EXPECT_NEAR(got.box.y, c.box.y, 1e-4f);
    EXPECT_NEAR(got.box.width, c.box.width, 1e-4f);
    EXPECT_NEAR(got.box.height, c.box.height, 1e-4f);
  }
  image->type = ImageType::Simple;
  image->fillAmount = 0.2f;
  EXPECT_NEAR(DrawFill(*image).fraction, 1, 1e-5f) << "a simple image ignores the fill";
}

} // namespace
