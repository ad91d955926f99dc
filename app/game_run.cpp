// Index: stop signals · backends · screenshots · services and scenes · RunGame
#include "app/game_run.h"

#include "content/scenes.h"
#include "engine/app/app.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/backend/sdl/sdl_mixer.h"
#include "engine/backend/sdl/sdl_window_platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/driver/commands.h"
#include "engine/driver/script.h"
#include "engine/io/paths.h"
#include "engine/io/trace.h"
#include "engine/platform/browser.h"
#include "engine/platform/platform_services.h"
#include "engine/render/image.h"
#include "engine/ui/event_system.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "monetization/sim/sdk_thread.h"
#include "monetization/sim/sim_settings.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace app {

namespace {

// --- Stop signals

volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int) { stopSignal = 1; }

// The backend as the App sees it, with a stop signal counting as a close.
class StopOnSignal final : public engine::Platform {
public:
  explicit StopOnSignal(engine::Platform &backend) : backend_(backend) {}
  void PollInput() override { backend_.PollInput(); }
  void Render() override { backend_.Render(); }
  bool CloseRequested() const override { return stopSignal != 0 || backend_.CloseRequested(); }

private:
  engine::Platform &backend_;
};

// --- Backends

struct Backend {
  std::unique_ptr<engine::Platform> platform;
  engine::FrameRenderer *frames = nullptr;
};

// Both backends draw through a Graphics of their own; the screenshots come from its frames.
template <class P> std::optional<Backend> Adopt(std::unique_ptr<P> platform) {
  if (!platform) return std::nullopt;
  engine::FrameRenderer *frames = &platform->graphics().frames();
  return Backend{std::move(platform), frames};
}

std::optional<Backend> OpenBackend(bool headless, std::string *error) {
  return headless ? Adopt(engine::HeadlessPlatform::Create(error))
                  : Adopt(engine::SdlWindowPlatform::Create({}, error));
}

// --- Screenshots: the play area of the next frame drawn, 1080x1920 whatever the window's size.

// Known once the run is up; the script is checked before that.
struct ScreenshotSource {
  engine::App *app = nullptr;
  engine::FrameRenderer *frames = nullptr;
};

engine::DriverHooks ScreenshotHooks(const ScreenshotSource &source, std::filesystem::path dataDir) {
  return {.screenshot = [&source](const std::filesystem::path &file) -> std::optional<std::string> {
            if (!source.app) return std::string("the run has not started");
            auto problem = std::make_shared<std::optional<std::string>>("no frame was drawn");
            source.frames->RequestScreenshot([file, problem](const engine::Image &image) {
              *problem =
                  engine::SavePng(image, file)
                      ? std::nullopt
                      : std::optional<std::string>("cannot write the screenshot " + file.string());
            });
            source.app->Step();
            return *problem;
          },
          .dataDir = std::move(dataDir)};
}

// --- Services and scenes

void InstallServices(engine::App &app, bool headless) {
  engine::AudioSystem::Install(app, headless ? nullptr : engine::SdlMixer::Create());
  // Before the game's own services: it delivers the finger to the UI and to scene colliders,
  // and adds the 2D contacts after itself.
  engine::ui::EventSystem::Install(app);
  engine::PlatformServices::Install(app);
  engine::Browser::SetLaunchEnabled(!headless);
}

// False when the start scene named on the command line does not exist.
bool StartScenes(engine::World &world, const std::string &startScene) {
  world.AddSceneLoadedListener([](const std::string &name, int index) {
    engine::Trace::Record("scene", {{"name", name}, {"index", index}});
  });
  content::RegisterScenes(world);
  // The publisher's runtime counts the launch before any scene, whichever comes first.
  Monetization::Runtime::MonetizationInitializeOnLoad::Activate();
  const int start = startScene.empty() ? 0 : world.SceneIndex(startScene);
  if (start < 0) return false;
  // Built now rather than at the end of the first frame, so that frame already shows it.
  world.LoadScene(start);
  world.ApplyPendingSceneLoad();
  return true;
}

int Fail(const std::string &message, int code) {
  std::fprintf(stderr, "stickerbook: %s\n", message.c_str());
  return code;
}

} // namespace

void InstallStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

int RunGame(const engine::DriverOptions &options) {
  // The script is checked before anything opens, so a typo costs no window.
  engine::ScriptRunner runner;
  ScreenshotSource screenshots;
  std::string error;
  const bool scripted = !options.scriptPath.empty();
  const std::filesystem::path dataDir = options.dataDir.empty()
                                            ? engine::Paths::DefaultDataDir()
                                            : std::filesystem::path(options.dataDir);
  if (!options.tracePath.empty() && engine::Paths::IsKeptFile(options.tracePath, dataDir))
    return Fail("--trace would write over " + options.tracePath + ", a file the game keeps", 2);
  if (scripted || options.headless) {
    engine::RegisterDriverCommands(runner, ScreenshotHooks(screenshots, dataDir));
    if (!(scripted ? runner.LoadFile(options.scriptPath, &error)
                   : runner.Load("wait 3\nquit\n", &error)))
      return Fail(error, 2);
  }

  // The simulated outside world (consent region, remote values...); defaults play offline.
  Monetization::Runtime::Sim::SimSettings settings;
  if (!options.settingsPath.empty()) {
    auto loaded = Monetization::Runtime::Sim::SimSettings::Load(options.settingsPath, &error);
    if (!loaded) return Fail(error, 2);
    settings = std::move(*loaded);
  }
  Monetization::Runtime::Sim::SimSettings::Use(std::move(settings));

  engine::AppConfig config;
  config.dataDir = options.dataDir;
  config.contentDir = options.contentDir;
  config.tracePath = options.tracePath;
  config.seed = options.seed;
  // A script runs on the fixed clock wherever it runs, so the window replays a headless run
  // frame for frame; a player at the window plays in real time.
  if (!options.headless && !scripted) config.fixedStep = 0;
  // On the fixed clock the SDKs' threads answer before the next frame, so runs replay exactly.
  Monetization::Runtime::Sim::SdkThread::SetSynchronousHandOff(config.fixedStep > 0);
  // Declared first so it goes last: the scene lets go of its textures while the renderer lives.
  std::optional<Backend> backend;
  engine::App app(config);
  // Opened inside the run so its log lines reach the trace, and before the scene so sprites
  // get the real renderer's textures.
  backend = OpenBackend(options.headless, &error);
  if (!backend)
    return Fail(error + (options.headless ? "" : " (try --headless for a run without a window)"),
                1);
  StopOnSignal platform(*backend->platform);
  app.SetPlatform(&platform);
  InstallServices(app, options.headless);
  if (!StartScenes(app.world(), options.startScene)) {
    app.SetPlatform(nullptr);
    return Fail("no scene named '" + options.startScene + "'", 2);
  }

  int code = 0;
  if (scripted || options.headless) {
    screenshots = {&app, backend->frames};
    if (!runner.Run(app, &error)) code = Fail(error, 1);
  } else {
    while (!app.quitRequested()) app.Step();
  }
  app.SetPlatform(nullptr);
  return code;
}

} // namespace app
