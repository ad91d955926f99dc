// The headless driver's script: one command per line, run in order against the App's clock.
//
//   wait SECONDS | quit | (more commands registered by the presentation layer)
//   # comments and blank lines are skipped
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class App;

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

class ScriptRunner {
public:
  // A handler runs one command; it returns an error text to stop the script, or nothing.
  using Handler = std::function<std::optional<std::string>(const ScriptCommand &, App &)>;
  // Checks a command's arguments before anything runs; returns an error text or nothing.
  using Validator = std::function<std::optional<std::string>(const ScriptCommand &)>;

  ScriptRunner(); // knows wait and quit
  void Register(std::string name, Validator validate, Handler run);

  // Parses and checks the whole script first, so a typo on the last line fails before the run.
  // Errors read "script:LINE: message".
  bool Load(std::string_view text, std::string *error);
  bool LoadFile(const std::string &path, std::string *error);

  // Runs every command; false with an error when one fails. Stops early at quit or when the App
  // is asked to quit.
  bool Run(App &app, std::string *error);

private:
  struct Entry {
    Validator validate;
    Handler run;
  };
  std::map<std::string, Entry, std::less<>> commands_;
  std::vector<ScriptCommand> script_;
};

// The longest a script may ask to wait or drag for (wait, drag, wait-for), and the longest frame
// `hitch` may ask for, in seconds.
inline constexpr double kMaxScriptSeconds = 3600;
inline constexpr double kMaxHitchSeconds = 60;

// Parses a finite number argument, or nothing when it is not one ("nan" and "inf" are not).
std::optional<double> ParseNumber(std::string_view text);
// A number of seconds from 0 to `max`, or nothing.
std::optional<double> ParseSeconds(std::string_view text, double max = kMaxScriptSeconds);

} // namespace engine
