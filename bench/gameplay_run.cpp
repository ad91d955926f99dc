#include "gameplay_run.h"

#include "content/economy/coin_objects.h"
#include "content/scenes.h"
#include "engine/audio/audio_system.h"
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

#include <cassert>
#include <random>
#include <string>

namespace bench {

namespace {
constexpr float kSwipeY = 1400; // the book's outer page margin, clear of the stickers
} // namespace

GameplayRun::GameplayRun()
    : dir_(std::filesystem::temp_directory_path() /
           ("stickerbook-bench-" + std::to_string(std::random_device{}()))) {
  game::LevelStatics::ResetProcess();
  std::filesystem::create_directories(dir_);
  engine::AppConfig config;
  config.dataDir = dir_;
  config.contentDir = std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "content";
  app_ = std::make_unique<engine::App>(config);
  engine::Log::SetEchoToStderr(false);
  std::string error;
  platform_ = engine::HeadlessPlatform::Create(&error);
  assert(platform_ && "SDL's dummy video driver did not start - is SDL_VIDEODRIVER=dummy set?");
  app_->SetPlatform(platform_.get());
  engine::AudioSystem::Install(*app_);
  engine::ui::EventSystem::Install(*app_);
  engine::PlatformServices::Install(*app_);
  content::RegisterScenes(app_->world());
  game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, 1);
  app_->world().LoadScene(game::SceneNames::Gameplay);
  app_->StepFrames(8 * 60);
  if (!game::OverLayCalling::Instance) {
    content::economy::CreateCoinBurstOverlay();
    app_->StepFrames(2);
  }
  assert(game::Book::Pages::instance && "the book did not open");
}

GameplayRun::~GameplayRun() {
  app_->SetPlatform(nullptr);
  app_.reset();
  game::LevelStatics::ResetProcess();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void GameplayRun::DrawnFrame() {
  app_->Step();
  frames().DrawFrame();
}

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
