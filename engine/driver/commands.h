// The driver's commands beyond wait and quit: the finger, the back key, pause and resume, the
// network switch, screenshots and tree dumps.
//
//   tap TARGET · press TARGET · move TARGET · release · drag TARGET TARGET SECONDS
//   key back · pause · resume · network on|off · hitch SECONDS · screenshot FILE · dump-tree FILE
//
// A TARGET is `X Y` in play-area pixels (origin top-left) or `@NAME`: the on-screen centre of the
// first active object whose name, or path suffix, is NAME.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/driver/script.h"

namespace engine {

struct DriverHooks {
  // Writes a PNG of the next drawn frame; returns an error text on failure.
  std::function<std::optional<std::string>(const std::filesystem::path &file)> screenshot;
};

void RegisterDriverCommands(ScriptRunner &runner, DriverHooks hooks);

// The live hierarchy (active scene, then objects kept across loads) with names, active flags
// and screen rectangles.
nlohmann::json DumpTree();

// The on-screen point a target names, or an error text.
std::optional<Vec2> ResolveTarget(const std::vector<std::string> &args, size_t first,
                                  std::string *error);

} // namespace engine
