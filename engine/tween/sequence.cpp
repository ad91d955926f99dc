// Sequences: building the timeline, and walking it.
//
// A sequence's children are moved by a playhead. Each frame the playhead goes from where it was
// to where the sequence's time (loops and ease applied) puts it; every child whose span it
// crosses or lies in is sent to its own local time, and every callback it passes runs. The move
// stops at every start and end on the way, so what happens in one long frame (or a Complete)
// happens in the same order as frame by frame. Within one step, items are visited in timeline
// order going forward and in reverse going back (odd yoyo loops). At the end of a Restart loop
// every child that ran is rewound to its start, in reverse order, so the first child's start
// values are what shows when the next loop begins.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/float_to_int.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_slot.h"

namespace engine {

using detail::kNoSlot;
using detail::SequenceItem;
using detail::SequenceState;
using detail::TweenSlot;

// --- Building -------------------------------------------------------------------------------

namespace {
void Insert(TweenSlot &seq, SequenceItem item) {
  assert(seq.sequence && "only a sequence takes nested tweens and callbacks");
  assert(!seq.started && "a sequence can't be changed once it has started - build it first");
  auto &items = seq.sequence->items;
  const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                   [](double t, const SequenceItem &i) { return t < i.start; });
  seq.duration = std::max(seq.duration, static_cast<float>(item.start + item.length));
  auto &marks = seq.sequence->marks;
  for (const double mark : {item.start, item.start + item.length}) {
    const auto place = std::lower_bound(marks.begin(), marks.end(), mark);
    if (place == marks.end() || *place != mark) marks.insert(place, mark);
  }
  items.insert(at, std::move(item));
}
} // namespace

void TweenManager::AddToSequence(uint32_t sequence, double start, Tween tween) {
  TweenSlot *child = Find(tween.id());
  assert(child && "adding a tween that has ended (or a null handle) to a sequence");
  if (!child) return;
  assert(child != &At(sequence) && "a sequence can't contain itself");
  assert(child->parent == kNoSlot && "the tween is already in a sequence");
  assert(!child->started && "the tween has already started on its own - add it on the frame it is made");
  assert(child->loops >= 0 && "an endless tween can't be nested: it would never let the sequence end");
  assert(child->speed <= 0 && "a speed-based tween can't be nested: its length is only known when it starts");
  child->parent = sequence;
  child->paused = false;
  --liveCount_;
  needsCompact_ = true;
  SequenceState &q = *At(sequence).sequence;
  q.lastStart = start;
  Insert(At(sequence), {start, child->delay + detail::TotalDuration(*child), tween.id().index, {}});
}

void TweenManager::AddCallback(uint32_t sequence, double start, std::function<void()> callback) {
  At(sequence).sequence->lastStart = start;
  Insert(At(sequence), {start, 0, kNoSlot, std::move(callback)});
}

// --- Walking --------------------------------------------------------------------------------

double TweenManager::PlayPosition(const TweenSlot &s, int loop, double loopTime) const {
  const double length = s.duration;
  double t = loopTime / length;
  if (s.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  const float eased = Evaluate(s.ease, static_cast<float>(t), s.overshoot, s.period);
  return std::clamp(static_cast<double>(eased), 0.0, 1.0) * length;
}

bool TweenManager::SeekSequence(uint32_t index, double elapsed, bool silent) {
  TweenSlot &s = At(index);
  SequenceState &q = *s.sequence;
  const double length = s.duration;
  if (length <= 0) return MovePlayhead(index, 0, silent); // callbacks only: they run once
  int loop;
  double loopTime;
  if (elapsed >= detail::TotalDuration(s)) {
    loop = s.loops - 1;
    loopTime = length;
  } else {
    loop = SaturatingInt(std::min(std::floor(elapsed / length), 1e9));
    loopTime = elapsed - loop * length;
  }
  s.completedLoops = elapsed >= detail::TotalDuration(s) ? s.loops : loop;
  const bool yoyo = s.loopType == LoopType::Yoyo;
  while (q.loop < loop) { // finish the loop, then turn around or start over
    if (!MovePlayhead(index, PlayPosition(s, q.loop, length), silent)) return false;
    if (s.killed) return true;
    ++q.loop;
    if (!yoyo) {
      for (size_t i = q.items.size(); i-- > 0;) {
        const uint32_t child = q.items[i].child;
        if (child != kNoSlot && At(child).started && !Rewind(child)) return false;
      }
      q.playhead = detail::kBeforeStart;
    }
  }
  while (q.loop > loop) { // sent back across a loop start by a yoyo parent
    if (!MovePlayhead(index, PlayPosition(s, q.loop, 0), true)) return false;
    --q.loop;
    if (!yoyo && !MovePlayhead(index, length, true)) return false; // that loop ended complete
  }
  return MovePlayhead(index, PlayPosition(s, loop, loopTime), silent);
}

bool TweenManager::MovePlayhead(uint32_t index, double to, bool silent) {
  const SequenceState &q = *At(index).sequence;
  const double from = q.playhead;
  if (to >= from) {
    for (const double mark : q.marks)
      if (mark > from && mark < to && !StepPlayhead(index, mark, silent)) return false;
  } else {
    for (size_t i = q.marks.size(); i-- > 0;)
      if (q.marks[i] < from && q.marks[i] > to && !StepPlayhead(index, q.marks[i], silent))
        return false;
  }
  return StepPlayhead(index, to, silent);
}

bool TweenManager::StepPlayhead(uint32_t index, double to, bool silent) {
  TweenSlot &s = At(index);
  if (s.killed) return true;
  SequenceState &q = *s.sequence;
  const double from = q.playhead;
  q.playhead = to;
  const auto visit = [&](const SequenceItem &item) {
    const double end = item.start + item.length;
    if (item.child == kNoSlot) {
      const bool passed = to >= from ? from < item.start && item.start <= to
                                     : to <= item.start && item.start < from;
      if (passed && !silent && item.callback) item.callback();
      return true;
    }
    // Forward: skip children not reached yet and those finished before `from`.
    // Back: skip children not reached yet (from the end) and those already at their start.
    const bool touched = to >= from ? to >= item.start && from < end : to < end && from > item.start;
    if (!touched) return true;
    return Seek(item.child, std::clamp(to - item.start, 0.0, item.length), silent);
  };
  if (to >= from) {
    for (size_t i = 0; i < q.items.size(); ++i) {
      if (!visit(q.items[i])) return false;
      if (s.killed) return true;
    }
  } else {
    for (size_t i = q.items.size(); i-- > 0;) {
      if (!visit(q.items[i])) return false;
      if (s.killed) return true;
    }
  }
  return true;
}

} // namespace engine
