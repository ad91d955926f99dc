// The dolls' and the wardrobe's tables are JSON objects in the content folder.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/json.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace content::dolls {

// The object in content file `relative`; nothing, logged under `tag`, when it is missing or
// malformed.
inline std::optional<nlohmann::json> ReadContentObject(std::string_view relative,
                                                       std::string_view tag) {
  const auto path = engine::Assets::Current().ContentPath(relative);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto json = engine::ParseJson(text.str(), &error);
  if (json && json->is_object()) return json;
  engine::Log::Error("[" + std::string(tag) + "] cannot read " + path.string() + ": " + error);
  return std::nullopt;
}

} // namespace content::dolls
