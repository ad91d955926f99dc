#include "engine/routine/scheduler.h"

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

namespace {
thread_local bool currentFailed = false;

bool Ready(const WaitState &w, bool endOfFrame) {
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
  switch (w.kind) {
  case WaitKind::None: return true;
  case WaitKind::EndOfFrame: return false;
  case WaitKind::Frame: return Time::frameCount() > w.frame;
  case WaitKind::ScaledUntil: return Time::frameCount() > w.frame && Time::time() + 1e-6 >= w.until;
  case WaitKind::RealUntil:
    return Time::frameCount() > w.frame && Time::realtimeSinceStartup() + 1e-6 >= w.until;
  case WaitKind::Predicate: return Time::frameCount() > w.frame && w.predicate();
  }
  return false;
}

Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
} // namespace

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
  Entry entry{routine.Release(), owner, Ref<Component>(owner), nextId_++, false};
  const RoutineHandle handle{entry.id};
  entries_.push_back(std::move(entry));
  ++iterating_;
  Resume(entries_.back());
  --iterating_;
  // Resume may have started other routines and moved the vector; find ours again.
  for (Entry &e : entries_)
    if (e.id == handle.id) {
      if (!e.root) return {};
      break;
    }
  Compact();
  return handle;
}

void RoutineScheduler::Resume(Entry &entry) {
  const uint64_t id = entry.id;
  Routine::Handle leaf = Leaf(entry.root);
  leaf.promise().wait = WaitState{};
  const bool previousFailed = currentFailed;
  running_.push_back(id);
  currentFailed = false;
  leaf.resume();
  const bool failed = currentFailed;
  currentFailed = previousFailed;
  running_.pop_back();
  // The vector may have grown while the routine ran.
  for (Entry &e : entries_) {
    if (e.id != id) continue;
    if (failed || e.stopRequested || e.root.done()) Kill(e);
    return;
  }
}

void RoutineScheduler::Kill(Entry &entry) {
  if (!entry.root) return;
  Routine::Handle root = entry.root;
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
  for (Entry &e : entries_) {
    if (e.id != handle.id || !e.root) continue;
    if (IsExecuting(e.id)) e.stopRequested = true;
    else Kill(e);
  }
  Compact();
}

void RoutineScheduler::StopAllOf(const Component *owner) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry &e = entries_[i];
    if (e.ownerPtr != owner || !e.root) continue;
    if (IsExecuting(e.id)) e.stopRequested = true;
    else Kill(e);
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const Entry &e : entries_)
    if (e.id == handle.id) return e.root && !e.stopRequested;
  return false;
}

size_t RoutineScheduler::runningCount() const {
  size_t n = 0;
  for (const Entry &e : entries_) n += e.root && !e.stopRequested ? 1 : 0;
  return n;
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
  ++iterating_;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry &e = entries_[i];
    if (!e.root || e.stopRequested) continue;
    if (!e.owner) { // the owner died without stopping us: never touch it
      Kill(e);
      continue;
    }
    if (Ready(Leaf(e.root).promise().wait, endOfFrame)) Resume(entries_[i]);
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
