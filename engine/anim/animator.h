// Plays an AnimatorController on an object: one current state whose clip runs on the scaled
// clock, triggers that move it along the controller's transitions, and animation events sent to
// the object's AnimationEventReceiver components.
//
// Each Update: a set trigger with a transition from the current state (or any state) is used up
// and that state starts; the current state advances, firing the events it passes (each once per
// pass of its clip) and writing its pose; a state that reached the exit time of an exit-time
// transition moves on. Disabling the component freezes it where it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_binding.h"
#include "engine/core/component.h"

namespace engine {

class Animator final : public Behaviour<Animator> {
public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller);
  // Shares the controller and copies the speed; the copy starts in the default state of its
  // own objects.
  Animator(const Animator &other);

  float speed = 1; // multiplies every state's speed; 0 holds the pose; not below 0

  const AnimatorControllerPtr &controller() const { return controller_; }
  // Starts the new controller's default state (after Rebind).
  void SetController(AnimatorControllerPtr controller);

  // Triggers stay set until a transition uses them or they are reset. Unknown names are logged.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Starts a state at once, at a normalized time of its clip (before the object is first active
  // too: it then starts there instead of the default state). Unknown names are logged.
  void Play(std::string_view state, float normalizedTime = 0);
  // Finds the animated objects again and returns to the default state with no trigger set.
  void Rebind();

  // The current state's name; empty without a controller.
  const std::string &currentStateName() const;
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  // Seconds into the current state divided by its clip's length: 1 at the end of one pass,
  // beyond 1 for later passes of a looping clip (and after a one-shot clip has ended).
  float normalizedTime() const;

protected:
  void Awake() override;
  void Update() override;

private:
  bool bound() const { return controller_ && bound_.size() == controller_->states().size(); }
  const AnimatorState *state() const;
  void Enter(int state, float seconds);
  bool TakeTriggerTransition();
  bool TakeExitTransition();
  void Advance(float seconds);
  // Fires the events whose times fall in (from, to], or [from, to] at the start of the state.
  // False when a receiver changed the state (or destroyed the animator) meanwhile.
  bool FireEvents(double from, double to, bool includeFrom);
  bool Dispatch(const std::string &event);
  void ApplyPose();
  const ClipBinding &BindingFor(int state);

  AnimatorControllerPtr controller_;
  int state_ = -1;
  double time_ = 0;           // seconds into the state, growing through loops
  bool eventsFromStart_ = true; // events at the very start of the state are still due
  unsigned entries_ = 0;      // counts state changes, so an event handler's change is noticed
  std::vector<bool> triggers_;
  std::vector<ClipBinding> bindings_; // per state, resolved on first entry
  std::vector<bool> bound_;
  std::vector<std::string> unheardEvents_; // logged once each
};

} // namespace engine
