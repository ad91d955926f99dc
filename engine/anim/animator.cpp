/*
 * Keeps one current state and, on each Update, moves its clock, fires the events it passed and
 * writes its pose to the bound objects. Every start of a state goes through Enter, so the clock,
 * the start-event flag, the entry count and the pose change together. Rebind must have sized the
 * per-state vectors before Enter runs, which is why Awake and Play test bound() first. Event
 * receivers may call Play or end the animator, so FireEvents and Dispatch report whether the pass
 * may go on.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// A frame that spans more passes of a short looping clip than this fires only the last ones:
// a stall must not turn into thousands of event calls.
constexpr long kMaxPassesPerFrame = 64;
const std::string kNoState;
} // namespace

Animator::Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) {
  triggers_.assign(controller_ ? controller_->triggers().size() : 0, false);
}

// Bindings are left out because they refer to the other animator's objects. bound_ therefore
// starts empty, and Awake runs Rebind for a controller with states. triggers_ keeps its size, so
// SetTrigger has a slot to write before that.
Animator::Animator(const Animator &other)
    : Behaviour(other), speed(other.speed), controller_(other.controller_),
      triggers_(other.triggers_.size(), false) {}

void Animator::Awake() {
  if (!bound()) Rebind();
}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::Rebind() {
  const size_t states = controller_ ? controller_->states().size() : 0;
  bindings_.assign(states, ClipBinding{});
  bound_.assign(states, false);
  triggers_.assign(controller_ ? controller_->triggers().size() : 0, false);
  state_ = -1;
  if (controller_ && controller_->defaultState() >= 0) Enter(controller_->defaultState(), 0);
}

const AnimatorState *Animator::state() const {
  return controller_ && state_ >= 0 ? &controller_->states()[size_t(state_)] : nullptr;
}

const std::string &Animator::currentStateName() const {
  const AnimatorState *s = state();
  return s ? s->name : kNoState;
}

float Animator::normalizedTime() const {
  const AnimatorState *s = state();
  if (!s) return 0;
  const float length = s->clip ? s->clip->length() : 0;
  return length > 0 ? float(time_ / length) : 1.0f;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = controller_ ? controller_->TriggerIndex(name) : -1;
  if (index < 0) {
    Log::Warning("[Animator] '" + this->name() + "' has no trigger '" + std::string(name) + "'");
    return;
  }
  triggers_[size_t(index)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index = controller_ ? controller_->TriggerIndex(name) : -1;
  if (index >= 0) triggers_[size_t(index)] = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int index = controller_ ? controller_->TriggerIndex(name) : -1;
  return index >= 0 && triggers_[size_t(index)];
}

void Animator::Play(std::string_view name, float normalizedTime) {
  const int index = controller_ ? controller_->StateIndex(name) : -1;
  if (index < 0) {
    Log::Warning("[Animator] '" + this->name() + "' has no state '" + std::string(name) + "'");
    return;
  }
  // Rebind enters the default state and clears the triggers, so it must come before Enter. Once
  // bound here, Awake leaves the chosen state alone.
  if (!bound()) Rebind();
  const AnimationClipPtr &clip = controller_->states()[size_t(index)].clip;
  Enter(index, clip ? normalizedTime * clip->length() : 0);
}

const ClipBinding &Animator::BindingFor(int state) {
  const size_t i = size_t(state);
  if (!bound_[i]) {
    const AnimationClipPtr &clip = controller_->states()[i].clip;
    if (clip) bindings_[i] = ClipBinding(*clip, *transform());
    // Set for a state without a clip and after failed lookups too, so the search is not repeated
    // until the next Rebind.
    bound_[i] = true;
  }
  return bindings_[i];
}

void Animator::Enter(int state, float seconds) {
  state_ = state;
  time_ = seconds;
  // An event exactly at the start is due only when starting at 0: Play at 0.5 of a 2 s clip begins
  // at 1 s and skips an event placed at 1 s.
  eventsFromStart_ = seconds <= 0;
  // Counts a restart of the same state too, which comparing state_ would miss.
  ++entries_;
  ApplyPose();
}

void Animator::ApplyPose() {
  const AnimatorState *s = state();
  if (!s || !s->clip) return;
  const AnimationClip &clip = *s->clip;
  const double length = clip.length();
  // A looping clip wraps: 5 s into a 2 s clip samples 1 s, and exactly 2 s samples 0. A one-shot
  // holds its end. Zero length is split off because fmod by 0 gives NaN.
  double t = time_;
  if (length <= 0)
    t = 0;
  else if (clip.loop())
    t = std::fmod(time_, length);
  else
    t = std::min(time_, length);
  BindingFor(state_).Apply(clip, float(t));
}

void Animator::Update() {
  if (!state()) return;
  TakeTriggerTransition();
  // state() is read again here, so after a trigger transition the new state advances in this same
  // frame, at its own speed.
  Advance(Time::deltaTime() * std::max(speed, 0.0f) * std::max(state()->speed, 0.0f));
}

bool Animator::TakeTriggerTransition() {
  for (const AnimatorTransition &t : controller_->transitions()) {
    if (t.trigger < 0 || !triggers_[size_t(t.trigger)]) continue;
    if (t.from != state_ && t.from != AnimatorController::kAnyStateIndex) continue;
    triggers_[size_t(t.trigger)] = false;
    Enter(t.to, 0);
    return true;
  }
  return false;
}

bool Animator::TakeExitTransition() {
  for (const AnimatorTransition &t : controller_->transitions()) {
    // A state with no clip or a zero-length one reports 1, so it meets the default exit time at
    // once. Time past the exit is dropped: at 2.1 s of a 2 s clip the next state starts at 0, not
    // 0.1.
    if (t.trigger >= 0 || t.from != state_ || normalizedTime() < t.exitTime) continue;
    Enter(t.to, 0);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  const double from = time_;
  time_ += seconds;
  const bool fromStart = std::exchange(eventsFromStart_, false);
  // An event's receiver may start another state (or end this object): then this pass is over.
  if (!FireEvents(from, time_, fromStart)) return;
  ApplyPose();
  TakeExitTransition();
}

bool Animator::FireEvents(double from, double to, bool includeFrom) {
  const AnimatorState *s = state();
  if (!s || !s->clip || s->clip->events().empty()) return true;
  const AnimationClip &clip = *s->clip;
  const double length = clip.length();
  const bool loop = clip.loop() && length > 0;
  // Passes of the clip touched by (from, to]; a one-shot clip has only the first.
  long first = loop ? long(std::floor(from / length)) : 0;
  const long last = loop ? long(std::floor(to / length)) : 0;
  // With last at 1000, first is raised to 937, which leaves 64 passes.
  first = std::max(first, last - kMaxPassesPerFrame + 1);
  const unsigned entries = entries_;
  const Ref<Animator> self(this);
  for (long pass = first; pass <= last; ++pass) {
    for (const AnimationEventDef &event : clip.events()) {
      // Places the event on the state's growing clock. For a 2 s loop moving from 1.5 to 4.5, an
      // event at 0.5 gives 0.5, 2.5 and 4.5, and the last two fire.
      const double at = double(pass) * (loop ? length : 0) + event.time;
      const bool due = (at > from || (includeFrom && at == from)) && at <= to;
      if (!due) continue;
      // entries_ is compared last because it can be read only while the animator still exists.
      if (!Dispatch(event.name) || !self || entries_ != entries) return false;
    }
  }
  return true;
}

bool Animator::Dispatch(const std::string &event) {
  // Collected first: a receiver may add or remove components while it handles the event.
  std::vector<Ref<Component>> receivers;
  for (const auto &component : gameObject()->components())
    if (dynamic_cast<AnimationEventReceiver *>(component.get()))
      receivers.emplace_back(component.get());
  if (receivers.empty() &&
      std::find(unheardEvents_.begin(), unheardEvents_.end(), event) == unheardEvents_.end()) {
    unheardEvents_.push_back(event);
    Log::Warning("[Animator] event '" + event + "' on '" + name() + "' has no receiver");
  }
  const Ref<Animator> self(this);
  for (const Ref<Component> &receiver : receivers) {
    if (Component *c = receiver.get()) dynamic_cast<AnimationEventReceiver *>(c)->OnAnimationEvent(event);
    // Only the animator's end stops the loop. After a mere change of state the remaining receivers
    // still hear this event, and FireEvents then stops.
    if (!self) return false;
  }
  return true;
}

} // namespace engine
