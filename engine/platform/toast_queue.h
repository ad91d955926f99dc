// The phone's toast queue: one toast shows at a time, for 2 s (short) or 3.5 s (long); a toast
// asked for meanwhile waits and shows as soon as the one before it ends. As on the phone, only a
// few may wait: more are dropped (and logged).
#pragma once

#include <deque>
#include <string>

namespace engine {

enum class ToastLength { Short, Long };

inline constexpr double kShortToastSeconds = 2.0;
inline constexpr double kLongToastSeconds = 3.5;
inline constexpr double ToastSeconds(ToastLength length) {
  return length == ToastLength::Short ? kShortToastSeconds : kLongToastSeconds;
}

struct ToastEntry {
  std::string text;
  ToastLength length = ToastLength::Short;
  double shownAt = 0; // seconds, on the clock the queue is given
  double endsAt() const { return shownAt + ToastSeconds(length); }
};

class ToastQueue {
public:
  static constexpr size_t kMaxWaiting = 5;

  // `now` is the clock's time when asked; a toast behind others starts when they have ended.
  // False when the queue was full and the toast was dropped.
  bool Push(std::string text, ToastLength length, double now);
  // Ends the toasts whose time is up at `now`, each next one starting when the last one ended.
  void Update(double now);

  const ToastEntry *current() const { return entries_.empty() ? nullptr : &entries_.front(); }
  size_t waiting() const { return entries_.empty() ? 0 : entries_.size() - 1; }

private:
  std::deque<ToastEntry> entries_;
};

} // namespace engine
