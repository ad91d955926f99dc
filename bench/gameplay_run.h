// The "Gameplay" scene run headless with the real software renderer, as the driver runs it, or in
// a window drawn with GL (SDL's offscreen video driver, Mesa's GL, no display), for the
// benchmarks that measure whole frames: idle, a page turn, a coin burst, a screenshot.
#pragma once

#include "engine/app/app.h"
#include "engine/app/platform.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/render/graphics.h"

#include <filesystem>
#include <memory>

namespace bench {

enum class Drawing { Software, Gl };

class GameplayRun {
public:
  // Level 2's book open and settled (eight seconds in), with the coin-burst overlay present.
  // Without GL (no offscreen driver, no GL renderer) ok() is false and nothing runs.
  explicit GameplayRun(Drawing drawing = Drawing::Software);
  ~GameplayRun();
  GameplayRun(const GameplayRun &) = delete;
  GameplayRun &operator=(const GameplayRun &) = delete;

  bool ok() const { return app_ != nullptr; }
  engine::App &app() { return *app_; }
  engine::FrameRenderer &frames() { return graphics_->frames(); }
  engine::SdlRenderer &renderer() { return *renderer_; }
  // One frame stepped and drawn, as the window draws every frame; on GL also presented, and
  // waited for (a pixel read back), so that the time is the frame's whole work.
  void DrawnFrame();
  // After drawing straight through SDL (a replay): the same present and wait as a GL frame's.
  void FinishFrame();
  // Frame `frame`'s part of a swipe across the book's page margin (finger down, one far move,
  // up), fed before that frame; false once the swipe is over. The next page turns.
  bool SwipeForward(int frame);
  bool turning() const;
  // A burst of coins from the overlay's centre to the coin counter (or the top of the screen).
  void CoinBurst();
  bool coinsFlying() const;

private:
  std::filesystem::path dir_;
  Drawing drawing_;
  std::unique_ptr<engine::Platform> platform_; // outlives the App's scene
  engine::Graphics *graphics_ = nullptr;
  engine::SdlRenderer *renderer_ = nullptr;
  std::unique_ptr<engine::App> app_;
};

} // namespace bench
