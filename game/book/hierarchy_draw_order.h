// Draws the sprites below this object in hierarchy order: a parent before its children, a child
// before its later siblings, as pages are stacked in a book. The book's logic stacks its leaves
// by sibling order (a spawned page goes in first, behind the book; a page turning back goes
// last, on top), so the orders follow the hierarchy: renumbered in LateUpdate, after the turns
// have moved things and before the picture is drawn, on the frames the hierarchy changed.
//
// Put a SortingGroup on the same object so the numbers stay among the book's own sprites. A
// descendant with a SortingGroup of its own (a doll put into the book) takes one number as a
// whole and keeps its inner order. Only sortingOrder is written: a sprite on a higher
// sortingLayer (a held sticker) still draws above the rest.
#pragma once

#include "engine/core/component.h"

#include <cstdint>
#include <optional>

namespace game::Book {

class HierarchyDrawOrder : public engine::Behaviour<HierarchyDrawOrder> {
public:
  // Numbers the sprites now, whether or not the hierarchy changed.
  void Refresh();

protected:
  void OnEnable() override { numberedAt_.reset(); }
  void LateUpdate() override;

private:
  std::optional<uint64_t> numberedAt_; // the world's structure version when last numbered
};

} // namespace game::Book
