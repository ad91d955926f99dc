#pragma once
// Definitions of the wait helpers declared in routine.h.

#include "engine/core/time.h"

namespace engine {

inline auto WaitFrame() {
  return detail::MakeWait([](WaitState &w) {
    w.kind = WaitKind::Frame;
    w.frame = Time::frameCount();
  });
}

inline auto WaitEndOfFrame() {
  return detail::MakeWait([](WaitState &w) { w.kind = WaitKind::EndOfFrame; });
}

inline auto WaitSeconds(float seconds) {
  return detail::MakeWait([seconds](WaitState &w) {
    w.kind = WaitKind::ScaledUntil;
    w.frame = Time::frameCount();
    w.until = Time::time() + seconds;
  });
}

inline auto WaitRealSeconds(float seconds) {
  return detail::MakeWait([seconds](WaitState &w) {
    w.kind = WaitKind::RealUntil;
    w.frame = Time::frameCount();
    w.until = Time::realtimeSinceStartup() + seconds;
  });
}

inline auto WaitUntil(std::function<bool()> condition) {
  return detail::MakeWait([c = std::move(condition)](WaitState &w) mutable {
    w.kind = WaitKind::Predicate;
    w.frame = Time::frameCount();
    w.predicate = std::move(c);
  });
}

} // namespace engine

#include <memory>

#include "engine/core/async.h"

namespace engine {

// Resumes once the operation is done (from the next frame on).
inline auto WaitFor(std::shared_ptr<AsyncOperation> operation) {
  return WaitUntil([op = std::move(operation)] { return !op || op->isDone(); });
}

} // namespace engine
