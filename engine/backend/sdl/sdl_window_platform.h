// The game's window: portrait, resizable, the 1080x1920 play area letterboxed into it. The mouse is
// the one finger, Escape is the back key, N switches the network off and on, and minimising or
// leaving the window pauses the game.
#pragma once

#include "engine/app/platform.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/backend/sdl/sdl_video_session.h"
#include "engine/render/graphics.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

struct WindowConfig {
  int width = 540; // window pixels; the play area scales to fit
  int height = 960;
  std::string title = "Sticker Book";
  // The software renderer even where GL works (sanitizer runs: Mesa's GL leaks of its own).
  // SDL_RENDER_DRIVER in the environment chooses too.
  bool software = false;
  double framesPerSecond = 60; // Render() paces to this; 0 runs flat out
};

class SdlWindowPlatform final : public Platform {
public:
  // Nullptr, with the reason in *error, when there is no display or no renderer.
  static std::unique_ptr<SdlWindowPlatform> Create(const WindowConfig &config = {},
                                                   std::string *error = nullptr);
  ~SdlWindowPlatform() override = default;
  SdlWindowPlatform(const SdlWindowPlatform &) = delete;
  SdlWindowPlatform &operator=(const SdlWindowPlatform &) = delete;

  void PollInput() override;
  // Serves screenshot requests, draws the frame, presents it and waits out the frame's time.
  void Render() override;
  bool CloseRequested() const override { return closeRequested_; }

  // The play area as it would be drawn now (1080x1920, whatever the window's size).
  Image Screenshot() { return graphics_.frames().Screenshot(); }
  // A screenshot of the next frame drawn.
  void RequestScreenshot(std::function<void(const Image &)> done) {
    graphics_.frames().RequestScreenshot(std::move(done));
  }

  Graphics &graphics() { return graphics_; }
  SdlRenderer &renderer() { return renderer_; }
  SDL_Window *window() const { return session_->window; }

private:
  SdlWindowPlatform(const WindowConfig &config, std::unique_ptr<SdlVideoSession> session,
                    SDL_Renderer *renderer);
  void LiftFinger();
  void Pace();

  WindowConfig config_;
  std::unique_ptr<SdlVideoSession> session_;
  SdlRenderer renderer_; // before graphics_: the sprite library releases into it
  Graphics graphics_;
  bool closeRequested_ = false;
  bool fingerDown_ = false;
  Vec2 lastPointer_;
  std::chrono::steady_clock::time_point nextFrame_;
};

} // namespace engine
