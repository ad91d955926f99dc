/*
 * Works out an object's group state by climbing to its ancestors first and applying each enabled
 * group as the recursion returns.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine::ui {

GroupState GroupState::With(const CanvasGroup &group) const {
  if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
  return {alpha * group.alpha, interactable && group.interactable,
          blocksRaycasts && group.blocksRaycasts};
}

namespace {
GroupState StateAt(const Transform *t) {
  if (!t) return {};
  const auto *group = t->gameObject()->GetComponent<CanvasGroup>();
  if (!group || !group->isActiveAndEnabled()) return StateAt(t->parent());
  // With ignores the state it is called on for such a group, so the ancestors need no visit.
  if (group->ignoreParentGroups) return GroupState{}.With(*group);
  return StateAt(t->parent()).With(*group);
}
} // namespace

GroupState GroupStateOf(const GameObject &object) { return StateAt(object.transform()); }

} // namespace engine::ui
