// Index: registration · pool · frame update · control · timeline of one tween
#include "engine/core/float_to_int.h"
#include "engine/tween/tween_manager.h"

#include "engine/tween/tween_slot.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

using detail::kNoSlot;
using detail::TweenSlot;

namespace {
// Slots come in chunks of 256, so an index splits by shift and mask: index 600 is chunk 2, place
// 88.
constexpr uint32_t kChunkShift = 8;
constexpr uint32_t kChunkSize = 1u << kChunkShift;
} // namespace

// --- Registration ---------------------------------------------------------------------------

TweenManager::TweenManager() : freeHead_(kNoSlot) {
  assert(!current_ && "a TweenManager already exists - one per run, owned by the App");
  current_ = this;
}

TweenManager::~TweenManager() {
  // A manager that is no longer the current one must not clear the registration of the one that
  // is.
  if (current_ == this) current_ = nullptr;
}

TweenManager &TweenManager::Current() {
  assert(current_ && "no TweenManager - did the test create an App or its own TweenManager?");
  return *current_;
}

bool TweenManager::Exists() { return current_ != nullptr; }

// --- Pool -----------------------------------------------------------------------------------

TweenSlot &TweenManager::At(uint32_t index) const {
  return chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
}

TweenSlot *TweenManager::Find(TweenId id) const {
  // Free slots carry serial 0, so without this test an empty handle would match one of them.
  if (id.serial == 0 || id.index >= slotCount_) return nullptr;
  TweenSlot &s = At(id.index);
  return s.serial == id.serial && !s.killed ? &s : nullptr;
}

uint32_t TweenManager::Allocate() {
  uint32_t index;
  if (freeHead_ != kNoSlot) {
    index = freeHead_;
    freeHead_ = At(index).nextFree;
  } else {
    // slotCount_ counts the slots ever handed out, so a chunk is added only when all are used and
    // the free list is empty. Growing chunks_ moves the pointers and not the slots, so a TweenSlot
    // reference held while a callback creates tweens stays valid.
    if (slotCount_ == chunks_.size() * kChunkSize)
      chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
    index = slotCount_++;
  }
  TweenSlot &s = At(index);
  s = TweenSlot{};
  s.serial = nextSerial_++;
  // Serial 0 means free, so a wrapped counter skips it.
  if (nextSerial_ == 0) nextSerial_ = 1;
  return index;
}

void TweenManager::Release(uint32_t index) {
  TweenSlot &s = At(index);
  // Free already: a nested tween still listed on its own, released first with its sequence.
  if (s.serial == 0) return;
  // Children go first, because their indices are known only from the items cleared below.
  if (s.sequence)
    for (const detail::SequenceItem &item : s.sequence->items)
      if (item.child != kNoSlot) Release(item.child);
  // A sequence's lists keep their room for the next sequence.
  if (s.sequence) {
    detail::SequenceState &q = *s.sequence;
    q.items.clear();
    q.marks.clear();
    q.lastStart = 0;
    q.loop = 0;
    q.playhead = detail::kBeforeStart;
    // Moved out before the slot is reset, which would otherwise destroy the state and the room its
    // lists hold.
    spareSequences_.push_back(std::move(s.sequence));
  }
  s = TweenSlot{};
  s.nextFree = freeHead_;
  freeHead_ = index;
}

void TweenManager::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  // Release touches the pool but not active_, so it may be called from inside this erase.
  std::erase_if(active_, [this](uint32_t index) {
    TweenSlot &s = At(index);
    // A sequence killed on the frame it was made still has its tweens listed here; releasing
    // the sequence has freed them already.
    if (s.serial == 0) return true;
    if (s.killed) {
      Release(index);
      return true;
    }
    return s.parent != kNoSlot; // moved into a sequence
  });
}

Tween TweenManager::Create(std::unique_ptr<detail::TweenCore> core, Ref<Object> target,
                           float duration) {
  const uint32_t index = Allocate();
  TweenSlot &s = At(index);
  s.core = std::move(core);
  // Read before the move empties `target`. The flag outlasts the object, which lets Seek tell a
  // tween whose target died from one that never had a target.
  s.hasTarget = static_cast<bool>(target);
  s.target = std::move(target);
  s.duration = std::max(0.0f, duration);
  active_.push_back(index);
  ++liveCount_;
  return Tween(TweenId{index, s.serial});
}

Sequence TweenManager::CreateSequence() {
  const uint32_t index = Allocate();
  TweenSlot &s = At(index);
  if (spareSequences_.empty()) {
    s.sequence = std::make_unique<detail::SequenceState>();
  } else {
    s.sequence = std::move(spareSequences_.back());
    spareSequences_.pop_back();
  }
  // A slot defaults to OutQuad, which would bend the timing of everything nested in the sequence.
  s.ease = Ease::Linear;
  active_.push_back(index);
  ++liveCount_;
  return Sequence(TweenId{index, s.serial});
}

// --- Frame update ---------------------------------------------------------------------------

void TweenManager::Update(float scaledDt, float unscaledDt) {
  assert(!updating_ && "TweenManager::Update called from inside a tween callback");
  updating_ = true;
  // Tweens created by callbacks join the list behind this count and wait for the next frame.
  const size_t count = active_.size();
  // By index, because a callback may append to active_ and move its storage, which would break
  // iterators.
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    const TweenSlot &s = At(index);
    if (s.killed || s.parent != kNoSlot || s.paused || s.complete) continue;
    Advance(index, s.ignoreTimeScale ? unscaledDt : scaledDt);
  }
  updating_ = false;
  // Only now is no callback running and no list being walked, so killed slots can be freed. One
  // killed between frames also waits for this point.
  Compact();
}

void TweenManager::Advance(uint32_t index, double dt) {
  TweenSlot &s = At(index);
  // While busy is set, CompleteSlot and RestartSlot only record a request. Otherwise a callback
  // could start a second Seek on the same slot inside the first; AfterStep carries the request
  // out.
  s.busy = true;
  const bool alive = Seek(index, s.time + dt, false);
  s.busy = false;
  if (!alive) {
    KillSlot(index); // its target is gone: dropped without a word
    return;
  }
  AfterStep(index);
}

// What a tween's own callbacks asked for while it was moving, then auto-kill.
void TweenManager::AfterStep(uint32_t index) {
  TweenSlot &s = At(index);
  if (s.killed) return;
  // Checked before auto-kill, so a tween that restarts itself from its onComplete lives on.
  if (std::exchange(s.restartRequested, false)) {
    RestartSlot(index);
    return;
  }
  if (std::exchange(s.completeRequested, false) && !s.complete) {
    CompleteSlot(index); // ends with its own AfterStep
    return;
  }
  if (s.complete && s.autoKill) KillSlot(index);
}

// --- Control --------------------------------------------------------------------------------

void TweenManager::KillSlot(uint32_t index) {
  TweenSlot &s = At(index);
  if (s.killed) return;
  // Only marked here, since the call may come from one of this slot's own callbacks, whose
  // function object must outlive the call. Find stops returning the slot at once.
  s.killed = true;
  // Nested tweens are counted through their sequence, so only a top-level kill lowers the count.
  if (s.parent == kNoSlot) --liveCount_;
  needsCompact_ = true;
  // Nested tweens die with their sequence, so a timeline being walked stops at once.
  if (s.sequence)
    for (const detail::SequenceItem &item : s.sequence->items)
      if (item.child != kNoSlot) KillSlot(item.child);
}

void TweenManager::CompleteSlot(uint32_t index) {
  TweenSlot &s = At(index);
  // An endless tween has no end to move to, so it is left running.
  if (s.killed || s.parent != kNoSlot || s.loops < 0) return;
  if (s.busy) {
    s.completeRequested = true;
    return;
  }
  if (s.complete) return;
  if (!s.started) Startup(s, false); // a speed-based tween learns its length here
  s.busy = true;
  // With a delay of 0.5 s and three loops of 1 s this seeks to 3.5 s. The seek is not silent, so
  // onStart (if still due), onUpdate and onComplete run as in a normal frame.
  const bool alive = Seek(index, s.delay + detail::TotalDuration(s), false);
  s.busy = false;
  if (!alive) {
    KillSlot(index);
    return;
  }
  AfterStep(index);
}

void TweenManager::RestartSlot(uint32_t index) {
  TweenSlot &s = At(index);
  if (s.killed || s.parent != kNoSlot) return;
  if (s.busy) {
    s.restartRequested = true;
    return;
  }
  // Rewind leaves started and startFired set, so a restarted tween keeps the start value it first
  // read and does not call onStart again. Its delay does run again, as time returns to 0.
  if (!Rewind(index)) {
    KillSlot(index);
    return;
  }
  s.paused = false;
}

void TweenManager::KillAll(bool complete) {
  // Fixed up front, so tweens created by onComplete callbacks survive.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    if (At(index).parent != kNoSlot) continue;
    if (complete) CompleteSlot(index);
    // Does nothing if completing already auto-killed the tween; still needed for endless tweens
    // and those with autoKill off.
    KillSlot(index);
  }
}

template <class Act> int TweenManager::ForEachOf(const Object *target, Act act) {
  int found = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    const TweenSlot &s = At(index);
    // hasTarget keeps a null `target` from matching tweens bound to nothing.
    if (s.killed || s.parent != kNoSlot || !s.hasTarget || s.target.get() != target) continue;
    ++found;
    act(index);
  }
  return found;
}

int TweenManager::Kill(const Object *target, bool complete) {
  return ForEachOf(target, [&](uint32_t index) {
    if (complete) CompleteSlot(index);
    KillSlot(index);
  });
}

int TweenManager::Complete(const Object *target) {
  return ForEachOf(target, [&](uint32_t index) { CompleteSlot(index); });
}

bool TweenManager::IsTweening(const Object *target) const {
  for (const uint32_t index : active_) {
    const TweenSlot &s = At(index);
    // A paused tween still counts.
    if (!s.killed && !s.complete && s.parent == kNoSlot && s.hasTarget && s.target.get() == target)
      return true;
  }
  return false;
}

// --- Timeline of one tween ------------------------------------------------------------------

void TweenManager::Startup(TweenSlot &s, bool from) {
  s.started = true;
  if (!s.core) return;
  s.core->Startup(s.relative, from);
  // Needs the start and end that the core has just set: a distance of 300 at speed 100 gives 3 s.
  if (s.speed > 0) s.duration = s.core->Distance() / s.speed;
}

bool TweenManager::Seek(uint32_t index, double time, bool silent) {
  TweenSlot &s = At(index);
  // Tested before the core is used, so no getter or setter can reach a destroyed target. False is
  // returned for a dead target only; a tween killed by its own callback returns true, and callers
  // check `killed`.
  if (s.hasTarget && !s.target) return false;
  const double previous = s.time;
  s.time = time;
  if (time < s.delay) {
    // Before its start. Only a tween sent back past its start (by a yoyo sequence, or a
    // rewind) shows its start value again; one that has not started is left alone.
    if (s.started && previous >= s.delay) return GotoElapsed(index, 0, silent);
    return true;
  }
  if (!s.started) Startup(s, false);
  // Separate from `started`, because CompleteSlot may already have run Startup without onStart
  // having been called.
  if (!s.startFired) {
    s.startFired = true;
    if (!silent && s.onStart) {
      s.onStart();
      if (s.killed) return true;
    }
  }
  return GotoElapsed(index, time - s.delay, silent);
}

bool TweenManager::GotoElapsed(uint32_t index, double elapsed, bool silent) {
  TweenSlot &s = At(index);
  if (s.sequence) {
    if (!SeekSequence(index, elapsed, silent)) return false;
  } else {
    ApplyTweener(s, elapsed);
  }
  // A callback inside the sequence may have killed it, and then onUpdate must not run.
  if (s.killed) return true;
  if (!silent && s.onUpdate) {
    s.onUpdate();
    if (s.killed) return true;
  }
  if (elapsed >= detail::TotalDuration(s)) {
    if (!s.complete) {
      // Set before the call, so onComplete fires once for each arrival at the end. Moving back
      // before the end clears the flag, and the next arrival fires it again.
      s.complete = true;
      if (!silent && s.onComplete) s.onComplete();
    }
  } else {
    s.complete = false;
  }
  return true;
}

void TweenManager::ApplyTweener(TweenSlot &s, double elapsed) {
  int loop;
  double progress;
  const double total = detail::TotalDuration(s);
  if (elapsed >= total) {
    // The end belongs to the last loop at progress 1, not to a next loop at 0. A yoyo of two loops
    // thus ends in loop 1, backwards, at t = 0: its start value. Zero-length tweens also take this
    // branch, which keeps the division below away from a zero duration.
    loop = std::max(s.loops, 1) - 1;
    progress = 1;
  } else {
    const double loops = elapsed / s.duration;
    // Capped so an endless tween left running for days cannot overflow the count.
    loop = SaturatingInt(std::min(std::floor(loops), 1e9));
    progress = loops - loop;
  }
  s.completedLoops = elapsed >= total ? std::max(s.loops, 1) : loop;
  const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
  // With 0.5 s loops, elapsed 0.625 gives 1.25: loop 1, progress 0.25. Restart uses t = 0.25, Yoyo
  // 0.75, and Incremental 0.25 with one whole change added.
  const float t = static_cast<float>(backwards ? 1 - progress : progress);
  const int added = s.loopType == LoopType::Incremental ? loop : 0;
  s.core->Apply(Evaluate(s.ease, t, s.overshoot, s.period), added);
}

bool TweenManager::Rewind(uint32_t index) {
  TweenSlot &s = At(index);
  if (s.hasTarget && !s.target) return false;
  if (s.sequence) {
    detail::SequenceState &q = *s.sequence;
    // Last to first, so where several children animate the same value, the earliest one writes its
    // start value last. Children that never started have no start value to restore and are
    // skipped.
    for (size_t i = q.items.size(); i-- > 0;) {
      const uint32_t child = q.items[i].child;
      if (child != kNoSlot && At(child).started && !Rewind(child)) return false;
    }
    q.loop = 0;
    q.playhead = detail::kBeforeStart;
  } else if (s.started) {
    ApplyTweener(s, 0);
  }
  s.time = 0;
  s.completedLoops = 0;
  s.complete = false;
  return true;
}

// --- Handle queries -------------------------------------------------------------------------

bool detail::TweenFinished(TweenId id) {
  const TweenSlot *s = TweenManager::Lookup(id);
  // A handle that finds nothing, because its tween was killed or freed or no manager exists,
  // counts as finished.
  return !s || s->complete;
}

} // namespace engine
