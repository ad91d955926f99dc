// The game: the window, or with --headless the driver that runs a script against a fixed clock.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/driver/options.h"
#include "engine/driver/script.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int) { stopSignal = 1; }

// Ctrl-C and kill end the run the way closing the window does: the store is saved first.
class SignalPlatform final : public engine::Platform {
public:
  bool CloseRequested() const override { return stopSignal != 0; }
};

// Until the window exists, a plain start shows the driver at work for a few seconds.
constexpr const char *kDemoScript = "wait 3\nquit\n";

int Run(const engine::DriverOptions &options) {
  engine::AppConfig config;
  config.dataDir = options.dataDir;
  config.contentDir = options.contentDir;
  config.tracePath = options.tracePath;
  config.seed = options.seed;
  engine::App app(config);
  SignalPlatform platform;
  app.SetPlatform(&platform);

  engine::ScriptRunner runner;
  std::string error;
  const bool loaded = options.scriptPath.empty() ? runner.Load(kDemoScript, &error)
                                                 : runner.LoadFile(options.scriptPath, &error);
  if (!loaded) {
    std::fprintf(stderr, "stickerbook: %s\n", error.c_str());
    return 2;
  }
  if (!runner.Run(app, &error)) {
    std::fprintf(stderr, "stickerbook: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  std::string error;
  const auto options =
      engine::ParseDriverOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::fprintf(stderr, "stickerbook: %s\n%s", error.c_str(), engine::DriverUsage());
    return 2;
  }
  if (options->help) {
    std::fputs(engine::DriverUsage(), stdout);
    return 0;
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  if (!options->headless)
    std::fputs("stickerbook: the window is not built yet; running the headless driver\n", stderr);
  if (options->scriptPath.empty())
    std::fputs("stickerbook: no --script given; running a 3-second demo script\n", stderr);
  return Run(*options);
}
