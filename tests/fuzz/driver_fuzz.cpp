// The driver's command line and script. The first line of an input is the command line (words
// split at spaces), the rest the script: any of it is parsed or refused with a reason, and a
// refused script names its line.
#include "engine/driver/commands.h"
#include "engine/driver/options.h"
#include "engine/driver/script.h"
#include "fuzz_support.h"

#include <cstdint>
#include <sstream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const size_t newline = input.find('\n');
  const std::string commandLine(input.substr(0, newline));
  const std::string_view script =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  std::vector<std::string> args;
  std::istringstream words(commandLine);
  for (std::string word; words >> word;) args.push_back(word);
  std::string error;
  const auto options = engine::ParseDriverOptions(args, &error);
  fuzz::Require(options || !error.empty(), "a refused command line says why");

  engine::ScriptRunner runner;
  engine::RegisterDriverCommands(runner, {.dataDir = fuzz::ScratchDir() / "data"});
  error.clear();
  if (!runner.Load(script, &error))
    fuzz::Require(error.rfind("script:", 0) == 0, "a refused script names its line");
  return 0;
}
