// The TweenManager runs every tween of the run, once per frame, after routines and before
// LateUpdate. The App owns the one instance; tests make their own.
//
// Frame contract:
//   - A tween created before Update runs in that Update, by the whole frame time; so a 1 s tween
//     made on frame 1 at 60 fps ends on frame 60. Tweens created during Update (in callbacks)
//     first run in the next one.
//   - Its start value is read when it starts, that is on its first update after its delay.
//   - A tween whose target has been destroyed is dropped without touching the target: no
//     getter, setter or callback runs.
//   - Creating, killing or completing tweens from inside callbacks is safe; a killed tween is
//     not touched again, and its storage is reused only after Update returns.
//   - Once warmed up, Update allocates nothing: tweens live in a pool of fixed-size chunks.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_handle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct TweenSlot;
struct SequenceState;
} // namespace detail

class TweenManager {
public:
  TweenManager(); // becomes the current manager
  ~TweenManager();
  TweenManager(const TweenManager &) = delete;
  TweenManager &operator=(const TweenManager &) = delete;

  // The registered manager. Asserts when there is none.
  static TweenManager &Current();
  static bool Exists();

  // Seconds of scaled and of real time since the last frame.
  void Update(float scaledDt, float unscaledDt);

  // Tweens and sequences alive at the top level (nested tweens count with their sequence).
  size_t activeCount() const { return liveCount_; }
  void KillAll(bool complete = false);
  // By target: only top-level tweens are matched (a sequence by its own target, not by those of
  // the tweens nested in it). Returns how many were found.
  int Kill(const Object *target, bool complete = false);
  int Complete(const Object *target);
  // Whether an active, not yet complete tween has this target.
  bool IsTweening(const Object *target) const;

  // For tween kinds: a new tween around its typed part, bound to `target` (may be empty).
  Tween Create(std::unique_ptr<detail::TweenCore> core, Ref<Object> target, float duration);
  Sequence CreateSequence();

private:
  template <class> friend class TweenOps;
  friend class Tween;
  friend class Sequence;
  friend bool detail::TweenFinished(TweenId id);

  detail::TweenSlot &At(uint32_t index) const;
  // The live slot a handle names, or nullptr.
  detail::TweenSlot *Find(TweenId id) const;
  // As Find on the current manager; a handle that outlives its manager names nothing.
  static detail::TweenSlot *Lookup(TweenId id) { return current_ ? current_->Find(id) : nullptr; }
  uint32_t Allocate();
  void Release(uint32_t index);
  void Compact();

  // Top-level control.
  void Advance(uint32_t index, double dt);
  void KillSlot(uint32_t index);
  // Calls `act` with every live top-level tween bound to `target`; returns how many.
  template <class Act> int ForEachOf(const Object *target, Act act);
  void CompleteSlot(uint32_t index);
  void RestartSlot(uint32_t index);
  void AfterStep(uint32_t index);

  // Moving a tween on its timeline (tween_manager.cpp) and a sequence's children
  // (sequence.cpp). These return false when a target they were about to touch has died.
  bool Seek(uint32_t index, double time, bool silent);
  bool GotoElapsed(uint32_t index, double elapsed, bool silent);
  void Startup(detail::TweenSlot &slot, bool from);
  void ApplyTweener(detail::TweenSlot &slot, double elapsed);
  bool Rewind(uint32_t index);
  bool SeekSequence(uint32_t index, double elapsed, bool silent);
  bool MovePlayhead(uint32_t index, double to, bool silent);
  bool StepPlayhead(uint32_t index, double to, bool silent);
  double PlayPosition(const detail::TweenSlot &slot, int loop, double loopTime) const;

  // Building sequences.
  void AddToSequence(uint32_t sequence, double start, Tween tween);
  void AddCallback(uint32_t sequence, double start, std::function<void()> callback);

  static inline TweenManager *current_ = nullptr;
  static inline uint32_t nextSerial_ = 1; // across managers, so a handle never names a newer tween

  std::vector<std::unique_ptr<detail::TweenSlot[]>> chunks_; // stable addresses for callbacks
  uint32_t slotCount_ = 0;
  uint32_t freeHead_;
  std::vector<uint32_t> active_; // top-level tweens in creation order
  std::vector<std::unique_ptr<detail::SequenceState>> spareSequences_; // emptied, for reuse
  size_t liveCount_ = 0;
  bool updating_ = false;
  bool needsCompact_ = false;
};

} // namespace engine
