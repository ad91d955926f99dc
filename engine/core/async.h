// The state of an asynchronous operation (a scene load, an asset load, a file read), shared by the
// code that started it and the code that completes it. Completion always happens on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class AsyncOperation {
public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float p) { progress_ = p; }
  // Runs at once when already done.
  void OnCompleted(std::function<void()> callback) {
    if (done_) callback();
    else callbacks_.push_back(std::move(callback));
  }
  void Complete() {
    if (done_) return;
    done_ = true;
    auto callbacks = std::move(callbacks_);
    for (auto &cb : callbacks) cb();
  }
  // The operation will never finish (its owner is shutting down): its callbacks are dropped
  // unrun, which also frees a callback that holds the operation itself.
  void Abandon() { callbacks_.clear(); }

private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void()>> callbacks_;
};

template <class T> class AsyncResult : public AsyncOperation {
public:
  bool succeeded() const { return isDone() && succeeded_; }
  const T &result() const { return result_; }
  void Succeed(T value) {
    result_ = std::move(value);
    succeeded_ = true;
    Complete();
  }
  void Fail() {
    succeeded_ = false;
    Complete();
  }

private:
  T result_{};
  bool succeeded_ = false;
};

template <class T> using AsyncPtr = std::shared_ptr<AsyncResult<T>>;

} // namespace engine
