// The one finger (the mouse on the desktop) and the back key, as the game reads them each frame.
//
// Positions are play-area pixels: 1080x1920, origin top-left, y down, whatever the window's size.
// Backends and the headless driver feed raw happenings into InputFeed between frames; at the
// frame's input step they become this frame's state, which every reader sees the same way.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  Vec2 position;
  Vec2 deltaPosition; // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back };

class Input {
public:
  // 1 while the finger is down and on the frame it lifts (phase Ended), else 0.
  static int touchCount();
  static Touch GetTouch(int index); // index 0 only; asserts otherwise
  static bool GetPointer() { return touchCount() > 0 && GetTouch(0).phase != TouchPhase::Ended; }
  static bool GetPointerDown();
  static bool GetPointerUp();
  static Vec2 pointerPosition(); // the last known position, also while up
  static bool GetKeyDown(Key key);
  // The game switches multi-touch off; with one pointer it changes nothing but is remembered.
  static bool multiTouchEnabled;
};

// Raw happenings, queued by a backend or the driver; applied at the next frame's input step.
class InputFeed {
public:
  static InputFeed &Current();
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void KeyDown(Key key);
  bool pointerHeld() const { return held_; }

  // Turns the queued happenings into this frame's state. One press and one release can both
  // land in one frame (a quick tap); moves in between collapse into the latest position.
  void BeginFrame();
  // Forgets everything: a new run starts with the finger up.
  void Reset();

private:
  enum class Kind { Down, Move, Up, Key };
  struct Happening {
    Kind kind;
    Vec2 position;
    Key key;
  };
  std::vector<Happening> queue_;
  bool held_ = false; // the finger is down as far as the queue goes
};

namespace detail {
struct InputState {
  bool down = false;      // finger down now
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  Vec2 position;
  Vec2 previous;
  bool moved = false;
  bool backPressed = false;
  bool upPending = false; // a press and release in one frame: release shows next frame
  Vec2 upPosition;
};
InputState &CurrentInputState();
} // namespace detail

} // namespace engine
