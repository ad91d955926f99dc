/*
 * Reads the arguments once from left to right into options that start at their defaults, and stops
 * at the first bad one. Options that take a value share one path for fetching it, then part by
 * kind: path, plain text or seed. A repeated option overwrites the earlier value.
 */
#include "engine/driver/options.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {

const char *DriverUsage() {
  return "usage: stickerbook [--headless] [--data-dir DIR] [--seed N] [--script FILE]\n"
         "                  [--trace FILE] [--settings FILE] [--content-dir DIR] [--scene NAME]\n";
}

std::optional<DriverOptions> ParseDriverOptions(const std::vector<std::string> &args,
                                                std::string *error) {
  DriverOptions options;
  auto fail = [&](std::string message) -> std::optional<DriverOptions> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      // Only sets the flag; parsing goes on, so a bad option after it still fails.
      options.help = true;
      continue;
    }
    std::string *path = arg == "--data-dir"      ? &options.dataDir
                        : arg == "--script"      ? &options.scriptPath
                        : arg == "--trace"       ? &options.tracePath
                        : arg == "--settings"    ? &options.settingsPath
                        : arg == "--content-dir" ? &options.contentDir
                                                 : nullptr;
    // Covers every option stored as text; `path` stays set only for those that must be made
    // absolute.
    std::string *target = path ? path : arg == "--scene" ? &options.startScene : nullptr;
    const bool isSeed = arg == "--seed";
    if (!target && !isSeed) return fail("unknown option '" + arg + "'");
    if (i + 1 >= args.size() || args[i + 1].empty())
      return fail("option " + arg + " needs a value");
    // Moves past the value so the loop does not read it as an option.
    const std::string &value = args[++i];
    if (path) {
      // Fixed against the caller's directory now, whatever the run's directory becomes later.
      std::error_code ec;
      // This overload reports failure through `ec` instead of throwing, and the text is then kept
      // as given. From /home/run, `a/../saves` becomes /home/run/saves.
      const auto absolute = std::filesystem::absolute(value, ec);
      *path = ec ? value : absolute.lexically_normal().string();
      continue;
    }
    if (target) {
      *target = value;
      continue;
    }
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
    // Parsing must use up the whole word: `12x` stops at the x and is refused, as are `-1` and
    // values too large for 64 bits.
    if (ec != std::errc{} || end != value.data() + value.size())
      return fail("--seed needs a whole number, got '" + value + "'");
  }
  return options;
}

} // namespace engine
