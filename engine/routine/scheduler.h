// Runs every live routine once per frame (and end-of-frame waits after rendering). Entries stay
// in start order, so ids ascend: a routine is found by binary search, and one resumed during a
// pass is found again by its index (the list only grows until the pass ends).
#pragma once

#include "engine/core/object.h"
#include "engine/routine/routine.h"

#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler &) = delete;
  RoutineScheduler &operator=(const RoutineScheduler &) = delete;
  ~RoutineScheduler();

  // Takes the routine and runs it at once up to its first wait.
  RoutineHandle Start(Component *owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component *owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const;

  void ResumeFrame();      // every wait but end-of-frame
  void ResumeEndOfFrame(); // end-of-frame waits only

private:
  struct Entry {
    Routine::Handle root;
    const Component *ownerPtr = nullptr;
    Ref<Component> owner;
    uint64_t id = 0;
    bool stopRequested = false;
  };
  void Resume(size_t index);
  void Kill(Entry &entry);
  Entry *Find(uint64_t id);
  const Entry *Find(uint64_t id) const;
  void Compact();
  void RunPhase(bool endOfFrame);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  std::vector<uint64_t> running_; // ids of routines executing now, innermost last
  bool IsExecuting(uint64_t id) const;
  int iterating_ = 0;
  bool needsCompact_ = false;
};

} // namespace engine
