#include "engine/render/sorting_group.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "engine/core/game_object.h"

namespace engine {

namespace {

// One level of a drawable's place: a group it is in, or at the end the drawable itself. The rank
// (a registration index) keeps a group's members together and breaks ties between equal keys.
struct Level {
  SortKey key;
  int rank;
  friend bool operator<(const Level &a, const Level &b) {
    return std::tie(a.key, a.rank) < std::tie(b.key, b.rank);
  }
};

// The enabled groups above a drawable, outermost first.
std::vector<const SortingGroup *> GroupsOf(const WorldDrawable *drawable) {
  std::vector<const SortingGroup *> groups;
  const auto *component = dynamic_cast<const Component *>(drawable);
  if (!component || !component->gameObject()) return groups;
  for (const Transform *t = component->transform(); t; t = t->parent())
    if (const auto *g = t->gameObject()->GetComponent<SortingGroup>(); g && g->isActiveAndEnabled())
      groups.push_back(g);
  std::reverse(groups.begin(), groups.end());
  return groups;
}

} // namespace

std::vector<WorldDrawable *> DrawingOrder(std::span<WorldDrawable *const> registered) {
  const int count = static_cast<int>(registered.size());
  std::vector<std::vector<const SortingGroup *>> groups(registered.size());
  std::unordered_map<const SortingGroup *, int> firstMember;
  for (int i = 0; i < count; ++i) {
    groups[size_t(i)] = GroupsOf(registered[size_t(i)]);
    for (const SortingGroup *g : groups[size_t(i)]) firstMember.try_emplace(g, i);
  }

  std::vector<std::vector<Level>> paths(registered.size());
  for (int i = 0; i < count; ++i) {
    auto &path = paths[size_t(i)];
    for (const SortingGroup *g : groups[size_t(i)]) path.push_back({g->sortKey(), firstMember[g]});
    path.push_back({registered[size_t(i)]->sortKey(), i});
  }

  std::vector<int> order(registered.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const auto &pa = paths[size_t(a)];
    const auto &pb = paths[size_t(b)];
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
  });

  std::vector<WorldDrawable *> sorted;
  sorted.reserve(registered.size());
  for (int i : order) sorted.push_back(registered[size_t(i)]);
  return sorted;
}

} // namespace engine
