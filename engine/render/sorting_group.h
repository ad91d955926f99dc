// Sorting groups, and the drawing order of world drawables.
//
// A group makes everything below it in the hierarchy (a doll's body, clothes and hair) sort as one
// unit: the group's key places it among other drawables and groups, and its members sort among
// themselves by their own keys. Groups nest.
#pragma once

#include <array>
#include <span>
#include <utility>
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

// Puts world drawables into drawing order (first drawn first): by key path from the outermost
// group down, ties by the earliest registered member. It keeps its buffers, so sorting every
// frame allocates nothing once they have grown to the scene's size.
class DrawingOrder {
public:
  // `registered` in registration order. The result lives until the next Sort.
  std::span<WorldDrawable *const> Sort(std::span<WorldDrawable *const> registered);

private:
  // Groups nest only a few deep; deeper ones beyond this count sort with their nearest outer group.
  static constexpr int kMaxGroups = 7;
  // One level of a drawable's place: a group it is in, or at the end the drawable itself. The
  // rank (a registration index) keeps a group's members together and breaks ties.
  struct Level {
    SortKey key;
    int rank;
    friend bool operator<(const Level &a, const Level &b) {
      return a.key != b.key ? a.key < b.key : a.rank < b.rank;
    }
  };
  struct Path {
    std::array<Level, kMaxGroups + 1> levels;
    int size = 0;
  };
  int RankOf(const SortingGroup *group, int member);

  std::vector<Path> paths_;
  std::vector<int> order_;
  std::vector<std::pair<const SortingGroup *, int>> firstMember_;
  std::vector<WorldDrawable *> sorted_;
};

} // namespace engine
