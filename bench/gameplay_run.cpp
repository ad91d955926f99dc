/*
 * Brings the whole game up inside a benchmark process, with its book open, and lets the benchmarks
 * drive it frame by frame. The constructor opens a headless or GL platform, builds the app on a
 * data directory of its own, loads the gameplay scene and steps it until it has settled. After
 * that a benchmark feeds input or starts a burst, then steps and draws frames while it asks
 * whether the happening still lasts. The destructor takes everything down in reverse, so that
 * several runs can follow one another in one process.
 */
#include "gameplay_run.h"

#include "content/economy/coin_objects.h"
#include "content/scenes.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/backend/sdl/sdl_window_platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/event_system.h"
#include "game/book/pages.h"
#include "game/economy/coins_manager.h"
#include "game/economy/over_lay_calling.h"
#include "game/shell/scene_names.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"

#include <SDL.h>
#include <cassert>
#include <random>
#include <string>

namespace bench {

namespace {
constexpr float kSwipeY = 1400; // the book's outer page margin, clear of the stickers

// A window on SDL's offscreen driver drawn with GL, unpaced; nullptr without GL. The driver is
// chosen for this window only: the software runs keep the dummy one.
std::unique_ptr<engine::SdlWindowPlatform> OpenGlWindow() {
  const char *before = SDL_getenv("SDL_VIDEODRIVER");
  // Copied, because the setenv below may invalidate the pointer SDL_getenv returned.
  const std::string kept = before ? before : "";
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto window = engine::SdlWindowPlatform::Create({.framesPerSecond = 0}, &error);
  // Put back before the result is looked at, so a failed start restores it too.
  SDL_setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  // SDL can settle for another renderer when GL is missing, and its times would then pass for
  // GL's.
  if (window && window->renderer().name() != "opengl") window.reset();
  return window;
}
// Waits for GL to finish the frame: reading a pixel back needs every earlier draw done. Into a
// buffer of its own, so that the wait allocates nothing the frame is charged for.
void WaitForGl(SDL_Renderer *renderer) {
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  // The 4 is the pitch: one row of one four-byte pixel.
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}
} // namespace

// The random directory name keeps one run's saved state from reaching another.
GameplayRun::GameplayRun(Drawing drawing)
    : dir_(std::filesystem::temp_directory_path() /
           ("stickerbook-bench-" + std::to_string(std::random_device{}()))),
      drawing_(drawing) {
  std::string error;
  if (drawing == Drawing::Gl) {
    auto window = OpenGlWindow();
    // app_ stays empty, which the destructor checks; callers ask ok() before using the run.
    if (!window) return;
    // Taken before the move below, which hands over ownership and leaves the platform where it is
    // in memory.
    graphics_ = &window->graphics();
    renderer_ = &window->renderer();
    platform_ = std::move(window);
  } else {
    auto headless = engine::HeadlessPlatform::Create(&error);
    assert(headless && "SDL's dummy video driver did not start - is SDL_VIDEODRIVER=dummy set?");
    graphics_ = &headless->graphics();
    renderer_ = &headless->renderer();
    platform_ = std::move(headless);
  }
  game::LevelStatics::ResetProcess();
  std::filesystem::create_directories(dir_);
  engine::AppConfig config;
  config.dataDir = dir_;
  config.contentDir = std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "content";
  app_ = std::make_unique<engine::App>(config);
  engine::Log::SetEchoToStderr(false);
  app_->SetPlatform(platform_.get());
  engine::AudioSystem::Install(*app_);
  engine::ui::EventSystem::Install(*app_);
  engine::PlatformServices::Install(*app_);
  content::RegisterScenes(app_->world());
  // Stored before the scene loads, so it is there from the scene's first frame.
  game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, 1);
  app_->world().LoadScene(game::SceneNames::Gameplay);
  // 480 steps, eight seconds at 60 a second, for the book to open; the assert below checks that it
  // did.
  app_->StepFrames(8 * 60);
  // CoinBurst uses the overlay without a null check, so one is made here if the scene brought
  // none.
  if (!game::OverLayCalling::Instance) {
    content::economy::CreateCoinBurstOverlay();
    app_->StepFrames(2);
  }
  assert(game::Book::Pages::instance && "the book did not open");
}

GameplayRun::~GameplayRun() {
  if (!app_) return;
  // The app lets go of the platform before it is destroyed, and the directory is removed only once
  // the app is gone.
  app_->SetPlatform(nullptr);
  app_.reset();
  game::LevelStatics::ResetProcess();
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void GameplayRun::DrawnFrame() {
  app_->Step(); // the window's Render draws and presents
  // The headless platform's step is followed by an explicit draw; the GL window has already drawn
  // in the step and only needs waiting for.
  if (drawing_ == Drawing::Software)
    frames().DrawFrame();
  else
    WaitForGl(renderer_->sdl());
}

// Ends a replayed frame with the same present and wait that DrawnFrame pays on GL, so the two
// times compare.
void GameplayRun::FinishFrame() {
  if (drawing_ == Drawing::Software) return;
  SDL_RenderPresent(renderer_->sdl());
  WaitForGl(renderer_->sdl());
}

// One swipe to the left, 380 units over three frames: down, move, up. From frame 3 on it gives no
// input and returns false, and the caller goes by turning() instead.
bool GameplayRun::SwipeForward(int frame) {
  engine::InputFeed &input = engine::InputFeed::Current();
  switch (frame) {
  case 0: input.PointerDown({1010, kSwipeY}); return true;
  case 1: input.PointerMove({630, kSwipeY}); return true;
  case 2: input.PointerUp({630, kSwipeY}); return true;
  default: return false;
  }
}

bool GameplayRun::turning() const {
  return game::Book::Pages::instance && game::Book::Pages::instance->rotate;
}

void GameplayRun::CoinBurst() {
  // The coins fly to the coins manager when the scene has one, otherwise to the overlay's own
  // centre point.
  engine::Transform *target = game::CoinsManager::instance
                                  ? game::CoinsManager::instance->transform()
                                  : game::OverLayCalling::Instance->CenterPoint.get();
  game::OverLayCalling::Instance->MoveBucks(target);
}

bool GameplayRun::coinsFlying() const {
  return game::OverLayCalling::Instance && game::OverLayCalling::Instance->coinBurst &&
         game::OverLayCalling::Instance->coinBurst->coinsInFlight() > 0;
}

} // namespace bench
