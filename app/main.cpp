// The game: the window, or with --headless the driver that runs a script against a fixed clock.
#include "app/game_run.h"
#include "engine/driver/options.h"

#include <cstdio>
#include <string>
#include <vector>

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
  if (options->headless && options->scriptPath.empty())
    std::fputs("stickerbook: no --script given; running a 3-second demo script\n", stderr);
  app::InstallStopSignals();
  return app::RunGame(*options);
}
