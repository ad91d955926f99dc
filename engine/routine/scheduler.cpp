/*
 * Drives routines from a list of entries, one per root routine. Start appends an entry and runs it
 * to its first wait; each phase then checks the wait of the innermost sub-routine and resumes it
 * when ready. A finished sub-routine hands control straight to its parent within the same resume.
 * Kill destroys the frame but leaves an empty entry, which Compact erases only when no pass or
 * start is under way, so indices hold while routines start and stop each other.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace engine {

namespace {
// Tells Resume that the routine it ran threw. Resume saves and restores it, so a failure in a
// routine started from inside another does not end the outer one.
thread_local bool currentFailed = false;

bool Ready(const WaitState &w, bool endOfFrame) {
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
  switch (w.kind) {
  case WaitKind::None: return true;
  case WaitKind::EndOfFrame: return false;
  // The strict comparison keeps a wait set during this frame from ending in the same frame.
  case WaitKind::Frame: return Time::frameCount() > w.frame;
  case WaitKind::ScaledUntil: return Time::frameCount() > w.frame && Time::time() + 1e-6 >= w.until;
  case WaitKind::RealUntil:
    return Time::frameCount() > w.frame && Time::realtimeSinceStartup() + 1e-6 >= w.until;
  case WaitKind::Predicate: return Time::frameCount() > w.frame && w.predicate();
  }
  return false;
}

// Only the innermost sub-routine holds the current wait; those above it are suspended until it
// ends.
Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
} // namespace

// Clearing the parent's child link makes the parent the leaf again before it runs on. After an
// exception the parent is not resumed: control returns to Resume, which kills the whole chain from
// the root.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type &p = self.promise();
  if (p.parent && !currentFailed) {
    auto parent = Handle::from_address(p.parent.address());
    parent.promise().child = {};
    return p.parent;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  currentFailed = true;
  try {
    throw;
  } catch (const std::exception &e) {
    Log::Exception(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Exception("routine stopped by an unknown exception");
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry &e : entries_)
    if (e.root) e.root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component *owner, Routine routine) {
  if (!routine) return {};
  const RoutineHandle handle{nextId_++};
  entries_.push_back(Entry{routine.Release(), owner, Ref<Component>(owner), handle.id, false});
  const size_t index = entries_.size() - 1;
  ++iterating_; // keeps the index valid through whatever the routine starts or stops
  Resume(index);
  const bool finished = !entries_[index].root;
  --iterating_;
  Compact();
  // A routine that ended without waiting has nothing left to stop, so its caller gets the null
  // handle.
  return finished ? RoutineHandle{} : handle;
}

void RoutineScheduler::Resume(size_t index) {
  const uint64_t id = entries_[index].id;
  Routine::Handle leaf = Leaf(entries_[index].root);
  WaitState &wait = leaf.promise().wait;
  wait.kind = WaitKind::None;
  if (wait.predicate) wait.predicate = nullptr; // most waits have none: skip std::function's reset
  const bool previousFailed = currentFailed;
  running_.push_back(id);
  currentFailed = false;
  leaf.resume();
  const bool failed = currentFailed;
  currentFailed = previousFailed;
  running_.pop_back();
  // The vector may have grown while the routine ran, but nothing was erased: the index holds.
  Entry &e = entries_[index];
  if (e.root && (failed || e.stopRequested || e.root.done())) Kill(e);
}

RoutineScheduler::Entry *RoutineScheduler::Find(uint64_t id) {
  return const_cast<Entry *>(std::as_const(*this).Find(id));
}

const RoutineScheduler::Entry *RoutineScheduler::Find(uint64_t id) const {
  // Needs ids in ascending order. A killed entry can still be found until Compact runs, so callers
  // also check its root.
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry &e, uint64_t key) { return e.id < key; });
  return it != entries_.end() && it->id == id ? &*it : nullptr;
}

void RoutineScheduler::Kill(Entry &entry) {
  if (!entry.root) return;
  Routine::Handle root = entry.root;
  // Emptied before the frame is destroyed: destructors in the frame may call back into the
  // scheduler and must find the entry already dead. The entry is not touched after destroy, since
  // such a call could move it.
  entry.root = {};
  entry.owner.Reset();
  entry.ownerPtr = nullptr;
  needsCompact_ = true;
  root.destroy();
}

bool RoutineScheduler::IsExecuting(uint64_t id) const {
  for (uint64_t running : running_)
    if (running == id) return true;
  return false;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  Entry *e = Find(handle.id);
  if (!e || !e->root) return;
  // A coroutine can't be destroyed while it is executing, so it is only marked here, and Resume
  // kills it once it suspends.
  if (IsExecuting(e->id))
    e->stopRequested = true;
  else
    Kill(*e);
  Compact();
}

void RoutineScheduler::StopAllOf(const Component *owner) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry &e = entries_[i];
    if (e.ownerPtr != owner || !e.root) continue;
    if (IsExecuting(e.id))
      e.stopRequested = true;
    else
      Kill(e);
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry *e = Find(handle.id);
  return e && e->root && !e->stopRequested;
}

size_t RoutineScheduler::runningCount() const {
  size_t n = 0;
  for (const Entry &e : entries_) n += e.root && !e.stopRequested ? 1 : 0;
  return n;
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
  ++iterating_;
  // Routines started during the pass have already run to their first wait, so they are left for a
  // later pass.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry &e = entries_[i];
    if (!e.root || e.stopRequested) continue;
    if (!e.owner) { // the owner died without stopping us: never touch it
      Kill(e);
      continue;
    }
    if (Ready(Leaf(e.root).promise().wait, endOfFrame)) Resume(i);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::ResumeFrame() { RunPhase(false); }
void RoutineScheduler::ResumeEndOfFrame() { RunPhase(true); }

void RoutineScheduler::Compact() {
  if (iterating_ > 0 || !needsCompact_) return;
  std::erase_if(entries_, [](const Entry &e) { return !e.root; });
  needsCompact_ = false;
}

} // namespace engine
