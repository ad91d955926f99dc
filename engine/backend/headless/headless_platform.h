// The backend of tests and the headless driver: no window, no input of its own (the driver feeds
// InputFeed), and a picture only when one is asked for. SDL's dummy video driver and software
// renderer draw it on a 1080x1920 surface, deterministically; textures and text sizes are real
// on every frame, because layouts need them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/platform.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/backend/sdl/sdl_video_session.h"
#include "engine/render/graphics.h"

struct SDL_Renderer;

namespace engine {

class HeadlessPlatform final : public Platform {
public:
  // Nullptr, with the reason in *error, when SDL cannot start.
  static std::unique_ptr<HeadlessPlatform> Create(std::string *error = nullptr);
  ~HeadlessPlatform() override = default;
  HeadlessPlatform(const HeadlessPlatform &) = delete;
  HeadlessPlatform &operator=(const HeadlessPlatform &) = delete;

  // Draws only when a screenshot was requested for this frame.
  void Render() override;

  // A screenshot of the next frame drawn: after the next App::Step the callback has run.
  void RequestScreenshot(std::function<void(const Image &)> done) {
    graphics_.frames().RequestScreenshot(std::move(done));
  }
  // The play area as it would be drawn now.
  Image Screenshot() { return graphics_.frames().Screenshot(); }
  int framesDrawn() const { return framesDrawn_; }

  Graphics &graphics() { return graphics_; }
  SdlRenderer &renderer() { return renderer_; }

private:
  HeadlessPlatform(std::unique_ptr<SdlVideoSession> session, SDL_Renderer *renderer);

  std::unique_ptr<SdlVideoSession> session_;
  SdlRenderer renderer_; // before graphics_: the sprite library releases into it
  Graphics graphics_;
  int framesDrawn_ = 0;
};

} // namespace engine
