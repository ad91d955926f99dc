/*
 * Builds the controller by chained calls and turns names into indexes on the way, so a running
 * animator follows transitions by comparing integers. An index is a position in a vector that is
 * only appended to, so it stays valid as more entries are added. States must be added before a
 * transition or the default names them, while a trigger is created by the first transition that
 * uses it.
 */
#include "engine/anim/animator_controller.h"

#include <cassert>

namespace engine {

int AnimatorController::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

int AnimatorController::TriggerIndex(std::string_view name) const {
  for (size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i] == name) return int(i);
  return -1;
}

int AnimatorController::StateOrAny(std::string_view name) const {
  // The any state's -2 stays distinct from -1, which StateIndex returns for an unknown name.
  if (name == kAnyState) return kAnyStateIndex;
  const int index = StateIndex(name);
  assert(index >= 0 && "a transition names an unknown state - add the state first");
  return index;
}

AnimatorController &AnimatorController::AddState(std::string name, AnimationClipPtr clip,
                                                 float speed) {
  assert(StateIndex(name) < 0 && "two animator states with one name");
  states_.push_back({std::move(name), std::move(clip), speed});
  if (defaultState_ < 0) defaultState_ = 0;
  return *this;
}

AnimatorController &AnimatorController::SetDefaultState(std::string_view name) {
  defaultState_ = StateIndex(name);
  assert(defaultState_ >= 0 && "the default state must be one of the states");
  return *this;
}

AnimatorController &AnimatorController::AddTrigger(std::string name) {
  if (TriggerIndex(name) < 0) triggers_.push_back(std::move(name));
  return *this;
}

AnimatorController &AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      std::string trigger) {
  const int fromIndex = StateOrAny(from);
  const int toIndex = StateOrAny(to);
  assert(toIndex >= 0 && "a transition cannot lead to the any state");
  // Registered first so that the lookup below finds it: a stored -1 would mark an exit-time
  // transition. The final 1 is a filler, as the animator does not read exitTime when there is a
  // trigger.
  AddTrigger(trigger);
  transitions_.push_back({fromIndex, toIndex, TriggerIndex(trigger), 1});
  return *this;
}

AnimatorController &AnimatorController::AddExitTransition(std::string_view from,
                                                          std::string_view to, float exitTime) {
  const int fromIndex = StateOrAny(from);
  const int toIndex = StateOrAny(to);
  assert(fromIndex >= 0 && toIndex >= 0 && "an exit-time transition joins two named states");
  // The animator tries transitions in the order they were added and takes the first that fits.
  transitions_.push_back({fromIndex, toIndex, -1, exitTime});
  return *this;
}

} // namespace engine
