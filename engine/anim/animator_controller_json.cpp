/*
 * Reads a controller from JSON through the same builder calls that code uses. Names are checked
 * before those calls, so an unknown state in a content file ends in a logged error instead of an
 * assert. States are read first because transitions and the default refer to them by name. Each
 * reader returns false with its reason in error, and FromJson then drops the whole controller,
 * however much of it was already built.
 */
#include "engine/anim/anim_json.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"

namespace engine {

using detail::ArrayField;
using detail::NumberField;
using detail::StringField;
using nlohmann::json;

namespace {

bool ReadStates(const json &in, AnimatorController &controller, std::string &error) {
  const json *states = ArrayField(in, "states", error);
  if (!states) return false;
  for (const json &state : *states) {
    if (!state.is_object()) {
      error = "a state must be an object";
      return false;
    }
    const auto name = StringField(state, "name", error);
    if (!name) return false;
    if (controller.StateIndex(*name) >= 0) {
      error = "two states are named \"" + *name + "\"";
      return false;
    }
    AnimationClipPtr clip;
    // A state may leave out its clip and then holds the pose, but a clip that is present and
    // malformed rejects the controller. AnimationClip::FromJson has logged its own reason by then,
    // so the log shows the cause as well as the state's name.
    if (state.contains("clip") && !(clip = AnimationClip::FromJson(state["clip"]))) {
      error = "state \"" + *name + "\" has a malformed clip";
      return false;
    }
    float speed = 1;
    if (state.contains("speed")) {
      const auto value = NumberField(state, "speed", error);
      if (!value) return false;
      if (*value < 0) {
        error = "state \"" + *name + "\" has a negative speed";
        return false;
      }
      speed = *value;
    }
    controller.AddState(*name, clip, speed);
  }
  // Having a state also guarantees a default, since AddState makes the first one the default when
  // none is set.
  if (controller.states().empty()) {
    error = "no states";
    return false;
  }
  return true;
}

// A state name that must exist (or be the any state, where allowed).
bool KnownState(const AnimatorController &controller, const std::string &name, bool anyAllowed,
                std::string &error) {
  if (controller.StateIndex(name) >= 0 || (anyAllowed && name == AnimatorController::kAnyState))
    return true;
  error = "unknown state \"" + name + "\"";
  return false;
}

bool ReadTransitions(const json &in, AnimatorController &controller, std::string &error) {
  const json *transitions = ArrayField(in, "transitions", error);
  if (!transitions) return false;
  for (const json &t : *transitions) {
    if (!t.is_object()) {
      error = "a transition must be an object";
      return false;
    }
    const auto from = StringField(t, "from", error);
    const auto to = from ? StringField(t, "to", error) : std::nullopt;
    if (!to || !KnownState(controller, *from, true, error) ||
        !KnownState(controller, *to, false, error))
      return false;
    // A trigger takes precedence: if the entry also has exitTime, that field is not read. The name
    // need not be listed under "triggers", because AddTransition adds it.
    if (t.contains("trigger")) {
      const auto trigger = StringField(t, "trigger", error);
      if (!trigger) return false;
      controller.AddTransition(*from, *to, *trigger);
      continue;
    }
    // KnownState accepts this name as a source, but AddExitTransition asserts on it, so it is
    // turned away here.
    if (*from == AnimatorController::kAnyState) {
      error = "a transition from the any state needs a trigger";
      return false;
    }
    const auto exitTime = t.contains("exitTime") ? NumberField(t, "exitTime", error) : 1.0f;
    if (!exitTime) return false;
    controller.AddExitTransition(*from, *to, *exitTime);
  }
  return true;
}

bool ReadController(const json &in, AnimatorController &controller, std::string &error) {
  if (!in.is_object()) {
    error = "a controller must be an object";
    return false;
  }
  if (!ReadStates(in, controller, error)) return false;
  const json *triggers = ArrayField(in, "triggers", error);
  if (!triggers) return false;
  for (const json &trigger : *triggers) {
    if (!trigger.is_string()) {
      error = "a trigger must be a string";
      return false;
    }
    // A name listed twice is harmless: AddTrigger ignores one it already has.
    controller.AddTrigger(trigger.get<std::string>());
  }
  if (!ReadTransitions(in, controller, error)) return false;
  if (in.contains("default")) {
    const auto name = StringField(in, "default", error);
    if (!name || !KnownState(controller, *name, false, error)) return false;
    controller.SetDefaultState(*name);
  }
  return true;
}

} // namespace

AnimatorControllerPtr AnimatorController::FromJson(const json &in) {
  auto controller = std::make_shared<AnimatorController>();
  std::string error;
  if (!ReadController(in, *controller, error)) {
    Log::Error("[AnimatorController] skipped: " + error);
    return nullptr;
  }
  return controller;
}

} // namespace engine
