// Sorting groups, and the drawing order of world drawables.
//
// A group makes everything below it in the hierarchy (a doll's body, clothes and hair) sort as one
// unit: the group's key places it among other drawables and groups, and its members sort among
// themselves by their own keys. Groups nest.
#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw.h"

namespace engine {

class SortingGroup final : public Behaviour<SortingGroup> {
public:
  int sortingLayer = 0;
  int sortingOrder = 0;
  SortKey sortKey() const { return {sortingLayer, sortingOrder}; }
};

// `registered` in registration order; returns them in drawing order (first drawn first): by key
// path from the outermost group down, ties by the earliest registered member.
std::vector<WorldDrawable *> DrawingOrder(std::span<WorldDrawable *const> registered);

} // namespace engine
