// What a backend gives the App each frame: input before the updates, a picture after them.
// The headless backend and the SDL window both implement it; the null platform does nothing.
#pragma once

namespace engine {

class Platform {
public:
  virtual ~Platform() = default;
  // Reads the window's or the script's input for this frame.
  virtual void PollInput() {}
  // Draws the frame (the headless backend only when a capture was asked for).
  virtual void Render() {}
  // True once the player closed the window.
  virtual bool CloseRequested() const { return false; }
};

} // namespace engine
