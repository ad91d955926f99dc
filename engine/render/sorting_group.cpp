/*
 * Gives each drawable a path of key and rank levels, from its outermost enabled group down to
 * itself, then sorts indices by comparing those paths level by level.
 */
#include "engine/render/sorting_group.h"

#include <algorithm>
#include <numeric>

#include "engine/core/game_object.h"

namespace engine {

// The first member asked about fixes the group's rank, so Sort has to visit drawables in
// registration order.
int DrawingOrder::RankOf(const SortingGroup *group, int member) {
  // Few groups per scene: a linear search beats a map and never allocates once grown.
  for (const auto &[g, rank] : firstMember_)
    if (g == group) return rank;
  firstMember_.emplace_back(group, member);
  return member;
}

std::span<WorldDrawable *const> DrawingOrder::Sort(std::span<WorldDrawable *const> registered) {
  const int count = static_cast<int>(registered.size());
  paths_.resize(registered.size());
  firstMember_.clear();
  std::array<const SortingGroup *, kMaxGroups> groups{};
  for (int i = 0; i < count; ++i) {
    // The enabled groups above the drawable, innermost first; the outermost ones are kept.
    int found = 0;
    const auto *component = dynamic_cast<const Component *>(registered[size_t(i)]);
    if (component && component->gameObject())
      for (const Transform *t = component->transform(); t; t = t->parent())
        if (const auto *g = t->gameObject()->GetComponent<SortingGroup>();
            g && g->isActiveAndEnabled()) {
          // When full, the shift drops the innermost group from the front and found goes from 7 to
          // 6, so the new outer group lands in slot 6.
          if (found == kMaxGroups) std::shift_left(groups.begin(), groups.end(), 1), --found;
          groups[size_t(found++)] = g;
        }
    Path &path = paths_[size_t(i)];
    path.size = 0;
    for (int k = found - 1; k >= 0; --k)
      path.levels[size_t(path.size++)] = {groups[size_t(k)]->sortKey(), RankOf(groups[size_t(k)], i)};
    path.levels[size_t(path.size++)] = {registered[size_t(i)]->sortKey(), i};
  }

  order_.resize(registered.size());
  std::iota(order_.begin(), order_.end(), 0);
  // Each path ends in its drawable's own index, so no two compare equal and std::sort not being
  // stable does no harm.
  std::sort(order_.begin(), order_.end(), [&](int a, int b) {
    const Path &pa = paths_[size_t(a)];
    const Path &pb = paths_[size_t(b)];
    return std::lexicographical_compare(pa.levels.begin(), pa.levels.begin() + pa.size,
                                        pb.levels.begin(), pb.levels.begin() + pb.size);
  });

  sorted_.clear();
  for (int i : order_) sorted_.push_back(registered[size_t(i)]);
  return sorted_;
}

} // namespace engine
