// The manager's storage for one tween or sequence. Internal to engine/tween.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_handle.h"

namespace engine::detail {

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
// A sequence's playhead before the first moment of a loop, so callbacks at 0 still run.
inline constexpr double kBeforeStart = -1;

struct SequenceItem {
  double start = 0;
  double length = 0;        // a nested tween's delay and all its loops; 0 for a callback
  uint32_t child = kNoSlot; // the nested tween, or kNoSlot for a callback
  std::function<void()> callback;
};

struct SequenceState {
  std::vector<SequenceItem> items; // by start time; equal times keep the order they were added
  std::vector<double> marks;       // every item's start and end, sorted, once each
  double lastStart = 0;            // where Join puts the next item
  int loop = 0;                    // the loop the children are in
  double playhead = kBeforeStart;  // position within that loop, after the sequence's ease
};

struct TweenSlot {
  uint32_t serial = 0; // 0 while free
  uint32_t nextFree = kNoSlot;
  uint32_t parent = kNoSlot; // the sequence that owns it

  // What it animates: a typed part, or a timeline.
  std::unique_ptr<TweenCore> core;
  std::unique_ptr<SequenceState> sequence;
  Ref<Object> target;
  bool hasTarget = false;

  float duration = 0; // one loop, seconds
  float speed = 0;    // > 0: speed-based, duration follows at start
  float delay = 0;
  int loops = 1; // -1 endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = DefaultEaseOvershoot(Ease::OutQuad);
  float period = DefaultEasePeriod(Ease::OutQuad);
  bool ignoreTimeScale = false;
  bool relative = false;
  bool autoKill = true;

  double time = 0;         // since it was (re)started, its delay included
  int completedLoops = 0;
  bool started = false;    // start values read
  bool startFired = false; // OnStart ran
  bool complete = false;
  bool paused = false;
  bool killed = false;
  bool busy = false; // being advanced: Complete/Restart from its own callbacks wait for it
  bool completeRequested = false;
  bool restartRequested = false;

  std::function<void()> onStart, onUpdate, onComplete;
};

// A tween's length with all its loops; a zero-length one ends at once whatever its loops.
inline double TotalDuration(const TweenSlot &s) {
  if (s.duration <= 0) return 0;
  if (s.loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(s.duration) * s.loops;
}

} // namespace engine::detail
