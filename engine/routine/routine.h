// Routines: C++20 coroutines owned by a component, for work that spans frames.
//
//   Routine Blink() {
//     for (int i = 0; i < 3; ++i) { Show(false); co_await WaitSeconds(0.5f); Show(true); }
//   }
//   StartCoroutine(Blink());
//
// Waits: WaitFrame, WaitEndOfFrame, WaitSeconds (scaled), WaitRealSeconds, WaitUntil(condition),
// and another Routine (run as a sub-routine until it finishes). A routine captures `this` safely:
// it is destroyed with its owner, or when the owner is disabled.
#pragma once

#include "engine/core/block_pool.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind { None, Frame, EndOfFrame, ScaledUntil, RealUntil, Predicate };

struct WaitState {
  WaitKind kind = WaitKind::None;
  int64_t frame = 0;
  double until = 0;
  std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    WaitState wait;
    Handle child;                   // the sub-routine this one is awaiting
    std::coroutine_handle<> parent; // resumed when this one finishes
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void *operator new(std::size_t size) { return block_pool::Take(size); }
    static void operator delete(void *frame, std::size_t size) noexcept {
      block_pool::Give(frame, size);
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine &&other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine &operator=(Routine &&other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine &) = delete;
  Routine &operator=(const Routine &) = delete;
  ~Routine() { Destroy(); }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another runs it at once as a sub-routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
    awaiting.promise().child = handle_;
    handle_.promise().parent = awaiting;
    return handle_;
  }
  void await_resume() const noexcept {}

private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <class Setup> struct WaitAwaiter {
  Setup setup;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { setup(h.promise().wait); }
  void await_resume() const noexcept {}
};
template <class Setup> WaitAwaiter<Setup> MakeWait(Setup setup) { return {std::move(setup)}; }
} // namespace detail

// Resumes on the next frame.
auto WaitFrame();
// Resumes at the end of this frame, after rendering.
auto WaitEndOfFrame();
// Resumes once this many seconds of scaled game time have passed (never in the same frame).
auto WaitSeconds(float seconds);
// Resumes once this many seconds of real time have passed, whatever the time scale.
auto WaitRealSeconds(float seconds);
// Resumes on the first frame (from the next one) on which the condition holds.
auto WaitUntil(std::function<bool()> condition);

} // namespace engine

#include "engine/routine/routine_waits.inl"
