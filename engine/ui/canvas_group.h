// Canvas groups: one alpha and two switches for a whole subtree (a panel fading in, a book page
// that must not take presses while it turns). Nested groups multiply their alphas and AND their
// switches, unless a group ignores the ones above it.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
  float alpha = 1;
  bool interactable = true;   // false: controls below show disabled and ignore presses
  bool blocksRaycasts = true; // false: presses pass through to whatever is below
  bool ignoreParentGroups = false;
};

struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  GroupState With(const CanvasGroup &group) const;
};

// The combined effect of the enabled groups on `object` and its ancestors.
GroupState GroupStateOf(const GameObject &object);

} // namespace engine::ui
