// The game executable's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DriverOptions {
  bool headless = false;
  std::string dataDir;
  std::string contentDir;
  std::string scriptPath;
  std::string tracePath;
  std::string settingsPath;
  std::string startScene; // empty: build index 0
  uint64_t seed = 1;
  bool help = false;
};

// Parses argv (without the program name); on a bad argument returns nothing and sets the error.
// Paths come back absolute, resolved against the caller's working directory.
std::optional<DriverOptions> ParseDriverOptions(const std::vector<std::string> &args,
                                                std::string *error);
const char *DriverUsage();

} // namespace engine
