// The "Gameplay" scene run headless with the real software renderer, as the driver runs it, for
// the benchmarks that measure whole frames: idle, a page turn, a coin burst, a screenshot.
#pragma once

#include "engine/app/app.h"
#include "engine/backend/headless/headless_platform.h"

#include <filesystem>
#include <memory>

namespace bench {

class GameplayRun {
public:
  // Level 2's book open and settled (eight seconds in), with the coin-burst overlay present.
  GameplayRun();
  ~GameplayRun();
  GameplayRun(const GameplayRun &) = delete;
  GameplayRun &operator=(const GameplayRun &) = delete;

  engine::App &app() { return *app_; }
  engine::FrameRenderer &frames() { return platform_->graphics().frames(); }
  engine::SdlRenderer &renderer() { return platform_->renderer(); }
  // One frame stepped and drawn, as the window draws every frame.
  void DrawnFrame();
  // Frame `frame`'s part of a swipe across the book's page margin (finger down, one far move,
  // up), fed before that frame; false once the swipe is over. The next page turns.
  bool SwipeForward(int frame);
  bool turning() const;
  // A burst of coins from the overlay's centre to the coin counter (or the top of the screen).
  void CoinBurst();
  bool coinsFlying() const;

private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessPlatform> platform_; // outlives the App's scene
  std::unique_ptr<engine::App> app_;
};

} // namespace bench
