// The driver's commands beyond wait and quit: the finger, the back key, pause and resume, the
// network switch, screenshots and tree dumps.
//
//   tap TARGET · press TARGET · move TARGET · release · drag TARGET TARGET SECONDS
//   key back · pause · resume · network on|off · hitch SECONDS · wait-for @NAME SECONDS
//   screenshot FILE · dump-tree FILE
//
// A TARGET is `X Y` in play-area pixels (origin top-left) or `@NAME`: the on-screen centre of the
// first object, active in the hierarchy and visible, whose name, or path suffix, is NAME.
// Numbers are finite and in range (coordinates within 100000 px, seconds up to
// kMaxScriptSeconds, a hitch up to kMaxHitchSeconds) or the script is refused.
#pragma once

#include "engine/core/math.h"
#include "engine/driver/script.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct DriverHooks {
  // Writes a PNG of the next drawn frame; returns an error text on failure.
  std::function<std::optional<std::string>(const std::filesystem::path &file)> screenshot;
  // The run's data directory: screenshot and dump-tree refuse the files the game keeps there.
  std::filesystem::path dataDir;
};

void RegisterDriverCommands(ScriptRunner &runner, DriverHooks hooks);

// The live hierarchy (active scene, then objects kept across loads) with names, active flags
// and screen rectangles.
nlohmann::json DumpTree();

// The on-screen point a target names, or an error text.
std::optional<Vec2> ResolveTarget(const std::vector<std::string> &args, size_t first,
                                  std::string *error);

} // namespace engine
