#include "engine/platform/toast_queue.h"

namespace engine {

bool ToastQueue::Push(std::string text, ToastLength length, double now) {
  Update(now);
  if (waiting() >= kMaxWaiting) return false;
  entries_.push_back({std::move(text), length, entries_.empty() ? now : 0.0});
  return true;
}

void ToastQueue::Update(double now) {
  while (!entries_.empty() && now >= entries_.front().endsAt()) {
    // The next one starts when this one ended, not when someone noticed: frames do not stretch
    // a queue of toasts.
    const double ended = entries_.front().endsAt();
    entries_.pop_front();
    if (!entries_.empty()) entries_.front().shownAt = ended;
  }
}

} // namespace engine
