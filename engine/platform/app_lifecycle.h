// The app's pause and resume (the window minimised or unfocused, the driver's pause/resume) and
// the network switch. Static events: listeners join while enabled.
#pragma once

#include "engine/event/event.h"

namespace engine {

class AppLifecycle {
public:
  // true when the app goes to the background, false when it comes back.
  static inline Event<bool> pauseChanged;
  static bool paused() { return paused_; }
  static void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    pauseChanged.Raise(paused);
  }

  // Reachability: on by default; the driver's "network on|off" and a key in the window flip it.
  static bool networkReachable() { return reachable_; }
  static void SetNetworkReachable(bool reachable) { reachable_ = reachable; }

  static void Reset() {
    paused_ = false;
    reachable_ = true;
  }

private:
  static inline bool paused_ = false;
  static inline bool reachable_ = true;
};

} // namespace engine
