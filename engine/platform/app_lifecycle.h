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
  // true when the app's window takes the player's input again, false when it loses it (a phone
  // loses focus before it pauses and regains it after it resumes).
  static inline Event<bool> focusChanged;
  static bool focused() { return focused_; }
  static void SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusChanged.Raise(focused);
  }
  // To the background and back, in a phone's order.
  static void GoToBackground(bool background) {
    if (background) {
      SetFocused(false);
      SetPaused(true);
    } else {
      SetPaused(false);
      SetFocused(true);
    }
  }

  // Reachability: on by default; the driver's "network on|off" and a key in the window flip it.
  static bool networkReachable() { return reachable_; }
  static void SetNetworkReachable(bool reachable) { reachable_ = reachable; }

  static void Reset() {
    paused_ = false;
    focused_ = true;
    reachable_ = true;
  }

private:
  static inline bool paused_ = false;
  static inline bool focused_ = true;
  static inline bool reachable_ = true;
};

} // namespace engine
