#include "engine/app/app.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/dispatcher.h"
#include "engine/io/file_service.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/io/safe_file.h"
#include "engine/input/input.h"
#include "engine/io/trace.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/render/draw.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
App *currentApp = nullptr;

// A real frame longer than this is taken as this long, so a hitch never jumps the game ahead.
constexpr double kMaxRealFrame = 0.1;

std::filesystem::path DefaultContentDir() {
  if (const char *env = std::getenv("STICKERBOOK_CONTENT_DIR"); env && *env) return env;
  return STICKERBOOK_CONTENT_DIR;
}
} // namespace

App::App(AppConfig config) : config_(std::move(config)) {
  assert(!currentApp && "an App already exists - one run at a time");
  currentApp = this;
  Time::Reset();
  Random::Seed(config_.seed);
  Paths::SetDataDir(config_.dataDir.empty() ? Paths::DefaultDataDir() : config_.dataDir);
  if (!config_.tracePath.empty()) {
    Trace::Open(config_.tracePath);
    Trace::AttachLog();
  }
  // A run killed mid-save leaves its temporary beside the file; nothing will ever rename it.
  if (const int removed = RemoveLeftoverTemporaries(Paths::DataDir()); removed > 0)
    Log::Message("Removed " + std::to_string(removed) +
                 " temporary file(s) of an interrupted save");
  dispatcher_ = std::make_unique<Dispatcher>();
  files_ = std::make_unique<FileService>();
  prefs_ = std::make_unique<PrefsStore>(Paths::DataDir() / "prefs.json");
  InputFeed::Current().Reset();
  AppLifecycle::Reset();
  draws_ = std::make_unique<DrawRegistry>();
  world_ = std::make_unique<World>();
  tweens_ = std::make_unique<TweenManager>();
  assets_ = std::make_unique<Assets>(config_.contentDir.empty() ? DefaultContentDir()
                                                                : config_.contentDir);
  lastFrame_ = std::chrono::steady_clock::now();
}

App::~App() {
  prefs_->Save();
  files_->Flush();
  files_->Pump(true);
  // Scene objects may hold tweens and files; tear them down before the services they use.
  assets_.reset();
  world_.reset();
  services_.clear();
  draws_.reset();
  tweens_.reset();
  prefs_.reset();
  files_.reset();
  dispatcher_.reset();
  Trace::Close();
  currentApp = nullptr;
}

App &App::Current() {
  assert(currentApp && "no App - create one before stepping frames");
  return *currentApp;
}

bool App::Exists() { return currentApp != nullptr; }

double App::NextFrameSeconds() {
  if (config_.fixedStep > 0) return config_.fixedStep;
  const auto now = std::chrono::steady_clock::now();
  const double real = std::chrono::duration<double>(now - lastFrame_).count();
  lastFrame_ = now;
  return std::clamp(real, 0.0, kMaxRealFrame);
}

// The order of a frame. Everything that can change what a later step sees is placed before it:
//   1. the clock advances;
//   2. work handed over by other threads (SDK callbacks) and finished file I/O complete;
//   3. asset loads asked for on earlier frames complete;
//   4. Start runs for components enabled since the last frame (so input reaches started ones);
//   5. input is read and delivered, and the services' early step runs (2D contacts);
//   6. Update; 7. delayed calls; 8. routines; 9. tweens; 10. LateUpdate, then the services'
//      late step (audio, overlays);
//   11. the picture is drawn; 12. end-of-frame routines (they see the drawn frame);
//   13. destruction queued during the frame is carried out, then a requested scene load,
//       so nothing above ever meets a half-destroyed object;
//   14. the preference store and the trace reach the disk.
void App::Step() { StepFor(NextFrameSeconds()); }

void App::StepFor(double realSeconds) {
  Time::Advance(realSeconds);

  dispatcher_->Drain();
  files_->Pump(config_.fixedStep > 0);
  assets_->Update();

  world_->RunStarts();
  if (platform_) platform_->PollInput();
  InputFeed::Current().BeginFrame();
  for (auto &service : services_) service->EarlyUpdate();

  world_->RunUpdates();
  world_->invokes().Run();
  world_->routines().ResumeFrame();
  tweens_->Update(Time::deltaTime(), Time::unscaledDeltaTime());
  world_->RunLateUpdates();
  for (auto &service : services_) service->LateUpdate();

  if (platform_) platform_->Render();
  world_->routines().ResumeEndOfFrame();

  world_->FlushDestroyed();
  world_->ApplyPendingSceneLoad();

  prefs_->SaveIfDirty();
  Trace::FlushFrame();
}

void App::StepFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested(); ++i) Step();
}

void App::StepSeconds(double seconds) {
  const double end = Time::unscaledTime() + seconds - 1e-9;
  while (Time::unscaledTime() < end && !quitRequested()) Step();
}

} // namespace engine
