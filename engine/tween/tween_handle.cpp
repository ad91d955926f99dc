/*
 * Implements the handles through which callers set up and control tweens and sequences. A handle
 * holds only an id, so each operation looks its slot up afresh through TweenManager::Lookup and
 * does nothing, or returns an empty answer, when that yields null. Settings are written straight
 * into the slot, while restarting, completing, killing and adding to a timeline go to the current
 * manager. Sequence building relies on two values: the slot's duration, where the timeline ends,
 * and lastStart, where Join places its tween.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_slot.h"

namespace engine {

using detail::kNoSlot;
using detail::TweenSlot;

template <class Self> bool TweenOps<Self>::IsActive() const {
  return TweenManager::Lookup(id_) != nullptr;
}

template <class Self> bool TweenOps<Self>::IsPlaying() const {
  const TweenSlot *s = TweenManager::Lookup(id_);
  return s && !s->paused && !s->complete;
}

template <class Self> bool TweenOps<Self>::IsComplete() const {
  const TweenSlot *s = TweenManager::Lookup(id_);
  return s && s->complete;
}

template <class Self> float TweenOps<Self>::Elapsed(bool includeLoops) const {
  const TweenSlot *s = TweenManager::Lookup(id_);
  if (!s) return 0;
  // time includes the delay, so the difference is negative while waiting and clamps to 0.
  const double elapsed = std::clamp(s->time - s->delay, 0.0, detail::TotalDuration(*s));
  if (includeLoops) return static_cast<float>(elapsed);
  // A completed tween reports a full loop, since the remainder below would be 0 at an exact
  // multiple. This also keeps a zero duration out of the division.
  if (s->complete || s->duration <= 0) return s->duration;
  // With delay 1, duration 2 and 3 loops, time 6 gives elapsed 5; two whole loops are taken off
  // and 1 remains.
  return static_cast<float>(elapsed - std::floor(elapsed / s->duration) * s->duration);
}

template <class Self> float TweenOps<Self>::Duration(bool includeLoops) const {
  const TweenSlot *s = TweenManager::Lookup(id_);
  if (!s) return 0;
  return includeLoops ? static_cast<float>(detail::TotalDuration(*s)) : s->duration;
}

template <class Self> int TweenOps<Self>::CompletedLoops() const {
  const TweenSlot *s = TweenManager::Lookup(id_);
  return s ? s->completedLoops : 0;
}

// The shorter overloads fill in the curve's defaults and end in the three-argument one, so setting
// an ease also replaces parameters set earlier.
template <class Self> Self &TweenOps<Self>::SetEase(Ease ease) {
  return SetEase(ease, DefaultEaseOvershoot(ease), DefaultEasePeriod(ease));
}

template <class Self> Self &TweenOps<Self>::SetEase(Ease ease, float overshoot) {
  return SetEase(ease, overshoot, DefaultEasePeriod(ease));
}

template <class Self> Self &TweenOps<Self>::SetEase(Ease ease, float amplitude, float period) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) {
    s->ease = ease;
    // Overshoot and amplitude share one field; which meaning applies depends on the ease.
    s->overshoot = amplitude;
    s->period = period;
  }
  return self();
}

template <class Self> Self &TweenOps<Self>::SetDelay(float seconds) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) {
    assert(s->parent == kNoSlot && "set a tween's delay before adding it to a sequence");
    s->delay = std::max(0.0f, seconds);
  }
  return self();
}

template <class Self> Self &TweenOps<Self>::SetLoops(int loops, LoopType type) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) {
    assert(s->parent == kNoSlot && "set a tween's loops before adding it to a sequence");
    // Any negative count becomes -1, the endless marker, and 0 becomes 1: -5 is stored as -1, 3
    // stays 3.
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    s->loopType = type;
  }
  return self();
}

template <class Self> Self &TweenOps<Self>::SetUpdate(bool ignoreTimeScale) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) s->ignoreTimeScale = ignoreTimeScale;
  return self();
}

template <class Self> Self &TweenOps<Self>::SetAutoKill(bool autoKill) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) s->autoKill = autoKill;
  return self();
}

template <class Self> Self &TweenOps<Self>::SetTarget(Object *target) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) {
    s->target = target;
    // Kept apart from the pointer so that a target that has since gone can be told from one that
    // was never given; From() relies on this.
    s->hasTarget = target != nullptr;
  }
  return self();
}

// There is one callback of each kind per tween, so a second call replaces the first.
template <class Self> Self &TweenOps<Self>::OnStart(std::function<void()> callback) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) s->onStart = std::move(callback);
  return self();
}

template <class Self> Self &TweenOps<Self>::OnUpdate(std::function<void()> callback) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) s->onUpdate = std::move(callback);
  return self();
}

template <class Self> Self &TweenOps<Self>::OnComplete(std::function<void()> callback) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) s->onComplete = std::move(callback);
  return self();
}

// A nested tween is left alone: its parent sequence drives it.
template <class Self> void TweenOps<Self>::Pause() const {
  if (TweenSlot *s = TweenManager::Lookup(id_); s && s->parent == kNoSlot) s->paused = true;
}

// Only clears the pause flag; a tween that has completed stays complete until Restart.
template <class Self> void TweenOps<Self>::Play() const {
  if (TweenSlot *s = TweenManager::Lookup(id_); s && s->parent == kNoSlot) s->paused = false;
}

template <class Self> void TweenOps<Self>::Restart() const {
  if (TweenManager::Lookup(id_)) TweenManager::current_->RestartSlot(id_.index);
}

template <class Self> void TweenOps<Self>::Kill(bool complete) const {
  const TweenSlot *s = TweenManager::Lookup(id_);
  if (!s || s->parent != kNoSlot) return;
  // Completion has to come first, while the slot still holds the end values and callbacks. The
  // kill then also ends tweens that completing leaves alive, such as those with auto-kill off.
  if (complete) TweenManager::current_->CompleteSlot(id_.index);
  TweenManager::current_->KillSlot(id_.index);
}

template <class Self> void TweenOps<Self>::Complete() const {
  if (TweenManager::Lookup(id_)) TweenManager::current_->CompleteSlot(id_.index);
}

// The member templates are defined in this source file, so both handle types must be instantiated
// here; another Self type would need its own line or fail to link.
template class TweenOps<Tween>;
template class TweenOps<Sequence>;

// --- Tween ----------------------------------------------------------------------------------

Tween &Tween::SetSpeedBased(bool speedBased) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) {
    assert(s->parent == kNoSlot && !s->sequence && "only a tween on its own can be speed-based");
    assert(!s->started && "make a tween speed-based before it starts");
    // The number given as duration moves into speed and back: a duration of 5 becomes speed 5 with
    // duration 0 until the tween starts. The checks on speed make a repeated call harmless instead
    // of overwriting the speed with 0.
    if (speedBased && s->speed <= 0) {
      s->speed = s->duration;
      s->duration = 0;
    } else if (!speedBased && s->speed > 0) {
      s->duration = s->speed;
      s->speed = 0;
    }
  }
  return *this;
}

Tween &Tween::SetRelative(bool relative) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) s->relative = relative;
  return *this;
}

Tween &Tween::From(bool relative) {
  // A sequence converts to Tween too; a slot without a core has no values to turn around and is
  // skipped.
  if (TweenSlot *s = TweenManager::Lookup(id_); s && s->core) {
    assert(!s->started && "From() belongs to the set-up, before the tween starts");
    // Startup reads and writes the target at once, so a target that is already gone must stop it
    // here.
    if (s->hasTarget && !s->target) return *this;
    // Overwrites an earlier SetRelative(): From() without an argument makes the given value
    // absolute again.
    s->relative = relative;
    TweenManager::current_->Startup(*s, true);
  }
  return *this;
}

// --- Sequence -------------------------------------------------------------------------------

Sequence &Sequence::Append(Tween tween) {
  // The current duration is the end of the timeline, so the tween starts there.
  if (TweenSlot *s = TweenManager::Lookup(id_)) TweenManager::current_->AddToSequence(id_.index, s->duration, tween);
  return *this;
}

Sequence &Sequence::Join(Tween tween) {
  if (TweenSlot *s = TweenManager::Lookup(id_))
    TweenManager::current_->AddToSequence(id_.index, s->sequence->lastStart, tween);
  return *this;
}

Sequence &Sequence::Insert(float time, Tween tween) {
  if (TweenManager::Lookup(id_)) TweenManager::current_->AddToSequence(id_.index, std::max(0.0f, time), tween);
  return *this;
}

Sequence &Sequence::AppendInterval(float seconds) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) {
    assert(!s->started && "a sequence can't be changed once it has started - build it first");
    // The interval counts as the last item. With a duration of 2, an interval of 1 sets lastStart
    // to 2 and the duration to 3: a Join then lands at 2, an Append at 3.
    s->sequence->lastStart = s->duration;
    s->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence &Sequence::PrependInterval(float seconds) {
  if (TweenSlot *s = TweenManager::Lookup(id_)) {
    assert(!s->started && "a sequence can't be changed once it has started - build it first");
    // Clamped before use, so a negative interval can't push items to before time 0.
    seconds = std::max(0.0f, seconds);
    // Items, marks, lastStart and duration must all shift by the same amount, or later Join and
    // Append calls would miss the moved items. Only what has been added so far moves, so the order
    // of building calls matters.
    for (detail::SequenceItem &item : s->sequence->items) item.start += seconds;
    for (double &mark : s->sequence->marks) mark += seconds;
    s->sequence->lastStart += seconds;
    s->duration += seconds;
  }
  return *this;
}

Sequence &Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenSlot *s = TweenManager::Lookup(id_))
    TweenManager::current_->AddCallback(id_.index, s->duration, std::move(callback));
  return *this;
}

Sequence &Sequence::InsertCallback(float time, std::function<void()> callback) {
  // A negative time is clamped to the start of the timeline. On a dead handle the callback is
  // simply discarded.
  if (TweenManager::Lookup(id_))
    TweenManager::current_->AddCallback(id_.index, std::max(0.0f, time), std::move(callback));
  return *this;
}

} // namespace engine
