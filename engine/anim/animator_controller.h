// The shared part of an animator: named states that each play a clip, the triggers, and the
// transitions between states. Held by shared_ptr<const> so every copy of a template animates
// from the same controller:
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddState("Idle", idleClip)          // the first state is the default
//       .AddState("FadeOut", fadeClip)
//       .AddTransition(AnimatorController::kAnyState, "FadeOut", "FadeOut")
//       .AddExitTransition("FadeOut", "Idle");      // back once the clip has played
//
// JSON: {"default": "Idle",
//        "states": [{"name": "Idle", "clip": {...clip...}}, {"name": "FadeOut", "clip": {...}}],
//        "triggers": ["Extra"],
//        "transitions": [{"from": "Any State", "to": "FadeOut", "trigger": "FadeOut"},
//                        {"from": "FadeOut", "to": "Idle", "exitTime": 1}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip; // may be null: an empty state that holds the pose
  float speed = 1;
};

struct AnimatorTransition {
  int from = -1;    // a state index; kAnyStateIndex for "from any state"
  int to = 0;       // a state index
  int trigger = -1; // a trigger index; -1 for a transition on exit time
  float exitTime = 1; // normalized time of `from` at which an exit-time transition is taken
};

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class AnimatorController {
public:
  static constexpr std::string_view kAnyState = "Any State";
  static constexpr int kAnyStateIndex = -2;

  // States, triggers and transitions are named; naming an unknown state asserts (a transition
  // to a state that does not exist is a programmer error).
  AnimatorController &AddState(std::string name, AnimationClipPtr clip, float speed = 1);
  AnimatorController &SetDefaultState(std::string_view name);
  AnimatorController &AddTrigger(std::string name); // transitions add theirs themselves
  // Taken when `trigger` is set while in `from` (or any state: kAnyState); uses up the trigger.
  AnimatorController &AddTransition(std::string_view from, std::string_view to,
                                    std::string trigger);
  // Taken when `from` reaches exitTime (normalized: 1 is the end of its clip).
  AnimatorController &AddExitTransition(std::string_view from, std::string_view to,
                                        float exitTime = 1);

  const std::vector<AnimatorState> &states() const { return states_; }
  const std::vector<std::string> &triggers() const { return triggers_; }
  const std::vector<AnimatorTransition> &transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  int StateIndex(std::string_view name) const;   // -1 when unknown
  int TriggerIndex(std::string_view name) const; // -1 when unknown

  // The controller a content file describes; nullptr (logged) for a malformed one.
  static AnimatorControllerPtr FromJson(const nlohmann::json &json);

private:
  int StateOrAny(std::string_view name) const;

  std::vector<AnimatorState> states_;
  std::vector<std::string> triggers_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_ = -1;
};

} // namespace engine
