/*
 * Walks the active objects below this one depth first and hands out rising sortingOrder values;
 * LateUpdate repeats the walk only when the world's structure version differs from the one last
 * numbered.
 */
#include "game/book/hierarchy_draw_order.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace game::Book {

namespace {
void Number(const engine::Transform &node, int &next, bool top) {
  const engine::GameObject &object = *node.gameObject();
  if (!object.activeInHierarchy()) return;
  // The starting object's own group is passed over, because stopping there would number that group
  // and leave the sprites inside it untouched.
  if (auto *group = object.GetComponent<engine::SortingGroup>(); group && !top) {
    group->sortingOrder = next++;
    return;
  }
  for (const auto &component : object.components())
    if (auto *sprite = dynamic_cast<engine::SpriteRenderer *>(component.get()))
      sprite->sortingOrder = next++;
  for (const engine::Transform *child : node.children()) Number(*child, next, false);
}
} // namespace

void HierarchyDrawOrder::Refresh() {
  int next = 0;
  Number(*transform(), next, true);
  numberedAt_ = engine::World::Current().structureVersion();
}

void HierarchyDrawOrder::LateUpdate() {
  if (numberedAt_ != engine::World::Current().structureVersion()) Refresh();
}

} // namespace game::Book
