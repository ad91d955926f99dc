/*
 * Checks the order in which a frame draws things, first in the sorter alone and then through a
 * whole recorded frame. The sorting cases are small object trees that Build creates in a fresh
 * app; DrawnNames then sorts the world registry and returns the object names. The frame tests add
 * screen overlays, recognised by their amount of red, and read the recorded draws to see the
 * backdrops, the world and the screen in turn. Registration order breaks ties, so the order in
 * which objects are created matters throughout.
 */
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "render_recorder.h"
#include "support/alloc_counter.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using engine::GameObject;
using engine::SortingGroup;
using engine::SpriteRenderer;
using Names = std::vector<std::string>;

namespace {

// DisabledGroup has the group component switched off, and GroupWithSprite puts a group and a
// sprite on the same object.
enum class Kind { Sprite, Group, DisabledGroup, GroupWithSprite };

// One object of a case, under an earlier one. A group's key is the node's; a sprite on a group's
// own object has the key (0, 0).
struct Node {
  const char *name;
  const char *parent; // nullptr for a root
  int layer;
  int order;
  Kind kind = Kind::Sprite;
};

struct SortCase {
  const char *name;
  std::vector<Node> nodes; // created, so registered, in this order
  Names expected;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const SortCase &c, std::ostream *os) { *os << c.name; }
};

// Gives the names in drawing order, first drawn and so lowest first. The cast result is used
// unchecked, so the world registry may hold nothing but sprite renderers here.
Names DrawnNames() {
  Names names;
  engine::DrawingOrder order;
  for (engine::WorldDrawable *d : order.Sort(engine::DrawRegistry::Current().world()))
    names.push_back(dynamic_cast<SpriteRenderer *>(d)->gameObject()->name());
  return names;
}

// Creates the nodes in list order, which also fixes their registration order. Names have to be
// unique within a list, because children find their parent by name.
void Build(const std::vector<Node> &nodes) {
  std::map<std::string, GameObject *> made;
  for (const Node &n : nodes) {
    // A parent that is not listed earlier makes at() throw, so a mistyped case fails loudly
    // instead of building a root.
    GameObject *go =
        GameObject::Create(n.name, n.parent ? made.at(n.parent)->transform() : nullptr);
    made[n.name] = go;
    if (n.kind == Kind::Sprite) {
      go->AddComponent<SpriteRenderer>(
          engine::SpriteRendererDef{.sortingLayer = n.layer, .sortingOrder = n.order});
      continue;
    }
    auto *g = go->AddComponent<SortingGroup>();
    g->sortingLayer = n.layer;
    g->sortingOrder = n.order;
    g->SetEnabled(n.kind != Kind::DisabledGroup);
    if (n.kind == Kind::GroupWithSprite) go->AddComponent<SpriteRenderer>();
  }
}

// A group takes one place among its neighbours, and its members' keys count only inside it. In the
// "one unit" case doll has order 1, between back at 0 and loose at 2; hair's 10 puts it after
// body's -5 but not after loose. In the nested case skirt's -100 matters only inside doll, which
// lies between paper at 0 and sticker at 2 within page. With the group disabled, hair's own 2 is
// compared directly with loose's 1.
const SortCase kCases[] = {
    {"layer before order", {{"a", nullptr, 1, 0}, {"b", nullptr, 0, 5}}, {"b", "a"}},
    {"order within a layer", {{"a", nullptr, 0, 3}, {"b", nullptr, 0, -2}}, {"b", "a"}},
    {"equal keys keep registration order",
     {{"a", nullptr, 0, 0}, {"b", nullptr, 0, 0}, {"c", nullptr, 0, 0}},
     {"a", "b", "c"}},
    {"a group sorts as one unit by its own key",
     {{"loose", nullptr, 0, 2},
      {"doll", nullptr, 0, 1, Kind::Group},
      {"hair", "doll", 0, 10},
      {"body", "doll", 0, -5},
      {"back", nullptr, 0, 0}},
     {"back", "body", "hair", "loose"}},
    {"a group's layer beats a member's order",
     {{"doll", nullptr, 0, 0, Kind::Group}, {"hat", "doll", 5, 100}, {"card", nullptr, 1, 0}},
     {"hat", "card"}},
    {"a group ties with a loose sprite by its first registered member",
     {{"early", nullptr, 0, 0},
      {"doll", nullptr, 0, 0, Kind::Group},
      {"dress", "doll", 0, 1},
      {"late", nullptr, 0, 0}},
     {"early", "dress", "late"}},
    {"a sprite on the group's own object is a member",
     {{"doll", nullptr, 0, 3, Kind::GroupWithSprite},
      {"loose", nullptr, 0, 2},
      {"shoes", "doll", 0, -1}},
     {"loose", "shoes", "doll"}},
    {"nested groups",
     {{"page", nullptr, 0, 0, Kind::Group},
      {"paper", "page", 0, 0},
      {"doll", "page", 0, 1, Kind::Group},
      {"skirt", "doll", 0, -100},
      {"sticker", "page", 0, 2},
      {"over", nullptr, 0, 1}},
     {"paper", "skirt", "sticker", "over"}},
    {"a disabled group groups nothing",
     {{"doll", nullptr, 0, 5, Kind::DisabledGroup},
      {"hair", "doll", 0, 2},
      {"loose", nullptr, 0, 1}},
     {"loose", "hair"}},
};

} // namespace

TEST(RenderSortingTest, WorldDrawablesSortByGroupThenLayerThenOrderThenRegistration) {
  for (const SortCase &c : kCases) {
    SCOPED_TRACE(c.name);
    // A new app for each case keeps the objects of earlier cases out of the registry.
    testsupport::TestApp run;
    Build(c.nodes);
    EXPECT_EQ(DrawnNames(), c.expected);
  }
}

TEST(RenderSortingTest, ReenablingASpriteMovesItToTheEndOfItsTies) {
  testsupport::TestApp run;
  Build({{"a", nullptr, 0, 0}, {"b", nullptr, 0, 0}, {"c", nullptr, 0, 0}});
  GameObject *a = GameObject::Find("a");
  // Deactivating takes the sprite out of the registry and activating adds it at the end, so among
  // equal keys it is now drawn last, over the others.
  a->SetActive(false);
  EXPECT_EQ(DrawnNames(), (Names{"b", "c"}));
  a->SetActive(true);
  EXPECT_EQ(DrawnNames(), (Names{"b", "c", "a"}));
}

TEST(RenderSortingTest, SortingAgainAfterWarmUpAllocatesNothing) {
  testsupport::TestApp run;
  Build({{"doll", nullptr, 0, 1, Kind::Group},
         {"hair", "doll", 0, 10},
         {"body", "doll", 0, -5},
         {"loose", nullptr, 0, 2}});
  engine::DrawingOrder order;
  const auto registered = engine::DrawRegistry::Current().world();
  // The warm-up lets the sorter grow its working storage. The counted call must use the same
  // sorter, since a new one would have to allocate again.
  order.Sort(registered);
  EXPECT_EQ(testsupport::CountAllocations([&] { order.Sort(registered); }), 0);
}

namespace {

// Draws one flat quad in its own colour on the play area.
class Overlay : public engine::Behaviour<Overlay>, public engine::ScreenDrawable {
public:
  Overlay() = default;
  Overlay(int order, float red) : order_(order), red_(red) {}
  int screenOrder() const override { return order_; }
  void DrawScreen(engine::DrawContext &context) override {
    // The corners run lower left, lower right, upper right, upper left, with y growing downwards.
    const engine::Vec2 corners[4] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    // The clip is left set after drawing, which lets the tests see that the frame ends it before
    // the next drawable and after the last.
    context.renderer().SetClip(engine::Rect{0, 0, 5, 5});
    context.FillQuad(corners, {red_, 0, 0, 1});
  }

protected:
  // The cast hands over the object's ScreenDrawable side, so it registers with the screen's
  // drawables and not the world's.
  void OnEnable() override { registration_.Join(static_cast<engine::ScreenDrawable *>(this)); }
  // Leaving here pairs with the join in OnEnable, so an overlay is registered only while it is
  // enabled.
  void OnDisable() override { registration_.Leave(); }

private:
  int order_ = 0;
  float red_ = 0;
  engine::DrawRegistration registration_;
};

} // namespace

TEST(RenderSortingTest, AFrameClearsThenDrawsTheWorldThenTheScreenByScreenOrder) {
  testsupport::TestApp run;
  testsupport::RecordingGraphics gfx;
  GameObject *camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>()->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  // The higher order is created first, so drawing in creation order would fail the checks on red
  // below.
  GameObject::Create("top")->AddComponent<Overlay>(2, 0.2f);
  GameObject::Create("bottom")->AddComponent<Overlay>(1, 0.1f);
  auto *sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = testsupport::TestSprite(10, 10);

  gfx.graphics.frames().DrawFrame();
  EXPECT_EQ(gfx.renderer.clears, (std::vector<engine::Color>{{0.1f, 0.2f, 0.3f, 1}}));
  ASSERT_EQ(gfx.renderer.draws.size(), 3u);
  // The world's sprite comes first although it was created last, and the overlays follow with
  // order 1 and then 2.
  EXPECT_EQ(gfx.renderer.draws[0].texture, sprite->sprite->texture);
  EXPECT_FALSE(gfx.renderer.draws[0].clip);
  EXPECT_FLOAT_EQ(gfx.renderer.draws[1].vertices[0].color.r, 0.1f);
  EXPECT_FLOAT_EQ(gfx.renderer.draws[2].vertices[0].color.r, 0.2f);
  // A screen drawable's clip ends with it.
  EXPECT_FALSE(gfx.renderer.clip());

  // Without a camera the world is not drawn, the screen still is, over black.
  run.world().DestroyImmediate(camera);
  // Only the draws are reset; the clears still hold the first frame's entry, which is why the last
  // one is read below.
  gfx.renderer.draws.clear();
  gfx.graphics.frames().DrawFrame();
  EXPECT_EQ(gfx.renderer.clears.back(), engine::Color::Black());
  // Both overlays remain, and the sprite is missing because no camera shows it.
  EXPECT_EQ(gfx.renderer.draws.size(), 2u);
}

TEST(RenderSortingTest, ScreenDrawablesBelowOrderZeroAreBackdropsUnderTheWorld) {
  testsupport::TestApp run;
  testsupport::RecordingGraphics gfx;
  GameObject *camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  // Order 0 is the lowest that still draws over the world. The three overlays are created from
  // front to back, the reverse of the expected drawing order.
  GameObject::Create("front")->AddComponent<Overlay>(0, 0.3f);
  GameObject::Create("backdrop")->AddComponent<Overlay>(-1, 0.2f);
  GameObject::Create("far backdrop")->AddComponent<Overlay>(-2, 0.1f);
  auto *sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = testsupport::TestSprite(10, 10);

  gfx.graphics.frames().DrawFrame();
  ASSERT_EQ(gfx.renderer.draws.size(), 4u);
  EXPECT_FLOAT_EQ(gfx.renderer.draws[0].vertices[0].color.r, 0.1f);
  EXPECT_FLOAT_EQ(gfx.renderer.draws[1].vertices[0].color.r, 0.2f);
  EXPECT_EQ(gfx.renderer.draws[2].texture, sprite->sprite->texture) << "the world over backdrops";
  EXPECT_FLOAT_EQ(gfx.renderer.draws[3].vertices[0].color.r, 0.3f);
  EXPECT_FALSE(gfx.renderer.draws[2].clip) << "a backdrop's clip ends with it";
}
