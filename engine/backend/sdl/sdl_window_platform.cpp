/*
 * Opens a resizable SDL window with a renderer, turns SDL's events into one-finger input and app
 * state changes, and puts paced frames on screen. Create makes the session, window and renderer in
 * that order, and the constructor takes them over. PollInput drains the event queue and keeps the
 * finger state that LiftFinger ends, so a press is followed by a single lift. Render draws,
 * presents and then lets Pace hold the frame rate.
 */
#include "engine/backend/sdl/sdl_window_platform.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/app_lifecycle.h"

#include <SDL.h>
#include <thread>

namespace engine {

std::unique_ptr<SdlWindowPlatform> SdlWindowPlatform::Create(const WindowConfig &config,
                                                             std::string *error) {
  auto session = std::make_unique<SdlVideoSession>();
  if (!session->Start(error)) return nullptr;
  session->window =
      SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       config.width, config.height, SDL_WINDOW_RESIZABLE);
  if (!session->window) {
    SdlFailure(error, "No window");
    return nullptr;
  }
  constexpr Uint32 kTargets = SDL_RENDERER_TARGETTEXTURE;
  SDL_Renderer *renderer = nullptr;
  // A failed accelerated renderer falls through to the software one; config.software skips the
  // first attempt.
  if (!config.software)
    renderer = SDL_CreateRenderer(session->window, -1, SDL_RENDERER_ACCELERATED | kTargets);
  if (!renderer)
    renderer = SDL_CreateRenderer(session->window, -1, SDL_RENDERER_SOFTWARE | kTargets);
  if (!renderer) {
    // SDL's reason is copied before the return destroys the session, and the window with it.
    SdlFailure(error, "No renderer for the window");
    return nullptr;
  }
  // Letterboxed: the play area keeps its shape whatever the window's, and mouse positions
  // arrive in play-area pixels.
  SDL_RenderSetLogicalSize(renderer, kPlayWidth, kPlayHeight);
  return std::unique_ptr<SdlWindowPlatform>(
      new SdlWindowPlatform(config, std::move(session), renderer));
}

// Members are built in declaration order: graphics_ is given renderer_, so renderer_ has to be
// declared before it.
SdlWindowPlatform::SdlWindowPlatform(const WindowConfig &config,
                                     std::unique_ptr<SdlVideoSession> session,
                                     SDL_Renderer *renderer)
    : config_(config), session_(std::move(session)), renderer_(renderer, kPlayWidth, kPlayHeight),
      graphics_(renderer_) {
  Log::Message("Window " + std::to_string(config.width) + "x" + std::to_string(config.height) +
               " drawing with the " + renderer_.name() + " renderer");
}

namespace {

bool InPlayArea(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < kPlayWidth && p.y < kPlayHeight; }

// The upper bound is one less than the size, so the result passes InPlayArea: x = -5 becomes 0, x
// = kPlayWidth becomes kPlayWidth - 1.
Vec2 IntoPlayArea(Vec2 p) {
  return {std::clamp(p.x, 0.0f, float(kPlayWidth - 1)),
          std::clamp(p.y, 0.0f, float(kPlayHeight - 1))};
}

} // namespace

void SdlWindowPlatform::LiftFinger() {
  // Focus loss and a later button release can both end one press; the flag lets just the first
  // send PointerUp.
  if (!fingerDown_) return;
  fingerDown_ = false;
  InputFeed::Current().PointerUp(lastPointer_);
}

void SdlWindowPlatform::PollInput() {
  InputFeed &feed = InputFeed::Current();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 p{float(e.button.x), float(e.button.y)};
      // A press on the bars beside the play area touches nothing.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
          fingerDown_ || !InPlayArea(p))
        break;
      fingerDown_ = true;
      lastPointer_ = p;
      feed.PointerDown(p);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !fingerDown_) break;
      // A drag that leaves the play area goes on along its edge, unlike a press, which is dropped
      // out there.
      lastPointer_ = IntoPlayArea({float(e.motion.x), float(e.motion.y)});
      feed.PointerMove(lastPointer_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      lastPointer_ = IntoPlayArea({float(e.button.x), float(e.button.y)});
      LiftFinger();
      break;
    case SDL_KEYDOWN:
      // Without this, holding N would flip the network state at each key repeat.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        feed.KeyDown(Key::Back);
      if (e.key.keysym.sym == SDLK_n) {
        const bool reachable = !AppLifecycle::networkReachable();
        AppLifecycle::SetNetworkReachable(reachable);
        Log::Message(reachable ? "Network on (N key)" : "Network off (N key)");
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // A finger cannot stay on a screen the player left.
        LiftFinger();
        AppLifecycle::GoToBackground(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED: AppLifecycle::GoToBackground(false); break;
      case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
      default: break;
      }
      break;
    default: break;
    }
  }
}

void SdlWindowPlatform::Render() {
  graphics_.frames().ServeRequests();
  graphics_.frames().DrawFrame();
  SDL_RenderPresent(renderer_.sdl());
  Pace();
}

// Sleeps until nextFrame_, then moves it on by one period, so small delays don't add up. At 50
// frames a second the period is 20 ms: with nextFrame_ at 100, arriving at 105 doesn't sleep and
// the next is due at 120; arriving at 130 restarts from there, with the next at 150.
void SdlWindowPlatform::Pace() {
  if (config_.framesPerSecond <= 0) return;
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / config_.framesPerSecond));
  const auto now = Clock::now();
  // After a hitch the pace starts again from now rather than rushing to catch up.
  if (nextFrame_ == Clock::time_point{} || now - nextFrame_ > period)
    nextFrame_ = now;
  else
    std::this_thread::sleep_until(nextFrame_);
  nextFrame_ += period;
}

} // namespace engine
