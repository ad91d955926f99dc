// Parsing JSON from files and tools without exceptions leaking into game code.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any file or value the game reads; a deeper text is refused before it is parsed,
// because printing or walking such a value recurses once per level.
inline constexpr int kMaxJsonDepth = 64;

// The parsed value, or nothing when `text` is not JSON or nests deeper than kMaxJsonDepth
// (`error` then says where and why). Never throws, logs nothing: the caller knows which file it
// was and what to do instead.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string *error = nullptr);

} // namespace engine
