// Handles to tweens and sequences: small values (a slot and a serial number) that can be kept
// after the tween has ended. Every operation on a handle whose tween has ended, or that was
// never set, does nothing, and its queries read "not active".
//
// Setters return the handle so they chain:
//   tween::Move(transform(), {0, 3, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(f);
// Timing setters (delay, loops, speed) belong to the set-up, before the tween first updates.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class Tween;
class Sequence;

struct TweenId {
  uint32_t index = 0;
  uint32_t serial = 0; // 0: no tween
  friend bool operator==(TweenId, TweenId) = default;
};

// Restart: every loop runs start → end. Yoyo: odd loops run back, end → start (with the ease
// mirrored). Incremental: each loop carries on from where the last ended (a sequence treats it
// as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
bool TweenFinished(TweenId id); // ended, or complete and kept alive
} // namespace detail

// The operations tweens and sequences share; Self is the handle type the setters return.
template <class Self> class TweenOps {
public:
  // Alive: created and neither killed nor ended. An auto-killed tween stops being active on
  // the frame it completes.
  bool IsActive() const;
  // Active, not paused and not complete (waiting out its delay counts as playing).
  bool IsPlaying() const;
  // Reached its end and still alive, which only a tween with SetAutoKill(false) stays.
  bool IsComplete() const;
  // Seconds since it started, after its delay; or within the current loop.
  float Elapsed(bool includeLoops = true) const;
  // Seconds of one loop, or of all loops (infinity for endless ones). A speed-based tween's
  // length is known once it has started.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

  // OutQuad by default for tweens, Linear for sequences. The parameters are described in ease.h.
  Self &SetEase(Ease ease);
  Self &SetEase(Ease ease, float overshoot);
  Self &SetEase(Ease ease, float amplitude, float period);
  // Scaled seconds (or real ones with SetUpdate(true)) before it starts and reads its start value.
  Self &SetDelay(float seconds);
  // loops: how many times it runs, -1 for ever (not allowed inside a sequence).
  Self &SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: driven by real time, so it runs on when the time scale is 0.
  Self &SetUpdate(bool ignoreTimeScale);
  // false keeps a completed tween alive (complete, idle) so it can be restarted; kill it then.
  Self &SetAutoKill(bool autoKill = true);
  // The object the tween belongs to: it is dropped, without callbacks, once that object is
  // destroyed, and Kill/Complete by target find it. Tweens of a kind are bound already.
  Self &SetTarget(Object *target);

  // Callbacks run on the main thread during TweenManager::Update (or inside Complete/Kill).
  // OnStart: once, when it first starts after its delay. OnUpdate: each frame it moved.
  // OnComplete: when it reaches its end (each pass, for a tween nested in a looping sequence).
  Self &OnStart(std::function<void()> callback);
  Self &OnUpdate(std::function<void()> callback);
  Self &OnComplete(std::function<void()> callback);

  // Control; ignored for a tween nested in a sequence (the sequence drives it).
  void Pause() const;
  void Play() const;
  // Back to its start (delay included), showing its start values again, and playing.
  void Restart() const;
  // complete = true first jumps to the end and runs OnComplete. An endless tween has no end.
  void Kill(bool complete = false) const;
  // Jumps to the end (all loops), runs OnComplete, then is killed unless auto-kill is off.
  // No effect on an endless tween.
  void Complete() const;

  // For routines: co_await tween.WaitForCompletion(); resumes on the first frame after the
  // tween completed or was killed.
  auto WaitForCompletion() const {
    return WaitUntil([id = id_] { return detail::TweenFinished(id); });
  }

  TweenId id() const { return id_; }
  friend bool operator==(const TweenOps &a, const TweenOps &b) { return a.id_ == b.id_; }

protected:
  TweenOps() = default;
  explicit TweenOps(TweenId id) : id_(id) {}
  Self &self() { return static_cast<Self &>(*this); }

  TweenId id_;
};

class Tween : public TweenOps<Tween> {
public:
  Tween() = default; // no tween: every operation does nothing
  explicit Tween(TweenId id) : TweenOps(id) {}

  // The duration given at creation becomes a speed: units (degrees for rotations) per second.
  // The length follows from the distance between the start and end values when it starts.
  // Not allowed inside a sequence.
  Tween &SetSpeedBased(bool speedBased = true);
  // The end value is an offset from the start value read when the tween starts.
  Tween &SetRelative(bool relative = true);
  // Turns it around: the given value is where it starts, the current value where it ends. The
  // current value is read, and the target jumps to the given one, now (not after the delay).
  Tween &From(bool relative = false);
};

// A timeline of tweens, intervals and callbacks. Tweens added to it are owned by it: they no
// longer run on their own, and a nested tween reaches its place on the timeline before it reads
// its start value, so moves appended one after another chain from each other's end.
// A sequence can only be built before its first update. If any nested tween's target is
// destroyed, the whole sequence is dropped when it next reaches that tween.
class Sequence : public TweenOps<Sequence> {
public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenOps(id) {}
  operator Tween() const { return Tween(id_); } // NOLINT: a sequence nests as a tween

  // At the end of the timeline.
  Sequence &Append(Tween tween);
  // At the same time as the last item appended or inserted.
  Sequence &Join(Tween tween);
  // At `time` seconds from the start of the timeline.
  Sequence &Insert(float time, Tween tween);
  Sequence &AppendInterval(float seconds);
  // Shifts everything already there later by this much.
  Sequence &PrependInterval(float seconds);
  // Callbacks run when the timeline passes their time, in either direction (yoyo loops).
  Sequence &AppendCallback(std::function<void()> callback);
  Sequence &InsertCallback(float time, std::function<void()> callback);
};

} // namespace engine
