// The book's sprites draw in hierarchy order; the numbers follow every change of the hierarchy
// (a reorder, a reparent, a page shown), though they are only worked out when it changes.
#include "engine/core/game_object.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/hierarchy_draw_order.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

SpriteRenderer *Sprite(const char *name, engine::Transform *parent) {
  return GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
}

TEST(BookDrawOrder, TheNumbersFollowEveryChangeOfTheHierarchy) {
  testsupport::TestApp run;
  GameObject *book = GameObject::Create("Book");
  book->AddComponent<engine::SortingGroup>();
  book->AddComponent<game::Book::HierarchyDrawOrder>();
  SpriteRenderer *left = Sprite("Left", book->transform());
  SpriteRenderer *right = Sprite("Right", book->transform());
  SpriteRenderer *hidden = Sprite("Hidden", book->transform());
  hidden->gameObject()->SetActive(false);
  run.Frame();
  EXPECT_LT(left->sortingOrder, right->sortingOrder);

  right->transform()->SetAsFirstSibling(); // a page turning back goes on the other side
  run.Frame();
  EXPECT_LT(right->sortingOrder, left->sortingOrder);

  hidden->gameObject()->SetActive(true);
  hidden->transform()->SetAsFirstSibling();
  run.Frame();
  EXPECT_LT(hidden->sortingOrder, right->sortingOrder) << "a page shown is numbered";

  SpriteRenderer *sticker = Sprite("Sticker", nullptr);
  sticker->transform()->SetParent(left->transform());
  run.Frame();
  EXPECT_GT(sticker->sortingOrder, left->sortingOrder) << "a child drawn over its parent";
}

} // namespace
