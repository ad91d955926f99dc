/*
 * Turns script text into a checked list of commands and later plays it against an App. Load cuts
 * the text into lines, looks up each first word in the command table and runs that entry's
 * validator; Run then calls the matching handlers in script order. A command must therefore be
 * registered before Load meets its name, and a handler can rely on the argument checks its
 * validator made.
 */
#include "engine/driver/script.h"

#include "engine/app/app.h"
#include "engine/io/safe_file.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  // from_chars stops at the first character it cannot use, so comparing `end` with the end of the
  // text rejects "1.5s" as well as empty input. It does accept "inf" and "nan", hence the isfinite
  // test.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<double> ParseSeconds(std::string_view text, double max) {
  const auto seconds = ParseNumber(text);
  if (!seconds || *seconds < 0 || *seconds > max) return std::nullopt;
  return seconds;
}

ScriptRunner::ScriptRunner() {
  Register(
      "wait",
      [](const ScriptCommand &c) -> std::optional<std::string> {
        if (c.args.size() != 1) return "wait takes one argument: SECONDS";
        if (!ParseSeconds(c.args[0]))
          return "wait needs SECONDS from 0 to " + std::to_string(int(kMaxScriptSeconds)) +
                 ", got '" + c.args[0] + "'";
        return std::nullopt;
      },
      [](const ScriptCommand &c, App &app) -> std::optional<std::string> {
        // Dereferenced unchecked because the validator has already passed the same text through
        // ParseSeconds, which builds on ParseNumber.
        app.StepSeconds(*ParseNumber(c.args[0]));
        return std::nullopt;
      });
  Register(
      "quit",
      [](const ScriptCommand &c) -> std::optional<std::string> {
        if (!c.args.empty()) return "quit takes no argument";
        return std::nullopt;
      },
      [](const ScriptCommand &, App &app) -> std::optional<std::string> {
        app.Quit();
        return std::nullopt;
      });
}

void ScriptRunner::Register(std::string name, Validator validate, Handler run) {
  // Registering a name again replaces its earlier entry, built-in commands included.
  commands_[std::move(name)] = {std::move(validate), std::move(run)};
}

bool ScriptRunner::Load(std::string_view text, std::string *error) {
  script_.clear();
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // A '#' starts a comment anywhere in the line, so no argument can contain one: "wait 2 #
    // pause" is read as "wait 2 ".
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    ScriptCommand command{lineNumber, {}, {}};
    // Lines without words are dropped after being counted, which keeps the reported numbers in
    // step with the text.
    if (!(words >> command.name)) continue;
    for (std::string arg; words >> arg;) command.args.push_back(arg);
    auto it = commands_.find(command.name);
    const std::optional<std::string> problem =
        it == commands_.end() ? std::optional<std::string>("unknown command '" + command.name + "'")
                              : it->second.validate(command);
    if (problem) {
      if (error) *error = "script:" + std::to_string(lineNumber) + ": " + *problem;
      // Commands accepted before the bad line are dropped too, so a failed load leaves nothing for
      // Run to play.
      script_.clear();
      return false;
    }
    script_.push_back(std::move(command));
  }
  return true;
}

bool ScriptRunner::LoadFile(const std::string &path, std::string *error) {
  std::string why;
  const auto text = ReadFile(path, &why);
  if (!text) {
    if (error) *error = "cannot read the script file: " + why;
    return false;
  }
  return Load(*text, error);
}

bool ScriptRunner::Run(App &app, std::string *error) {
  for (const ScriptCommand &command : script_) {
    // Checked before each command, so a quit requested during one command leaves the rest unrun
    // and still counts as success.
    if (app.quitRequested()) return true;
    if (auto problem = commands_.at(command.name).run(command, app)) {
      if (error) *error = "script:" + std::to_string(command.line) + ": " + *problem;
      return false;
    }
  }
  return true;
}

} // namespace engine
