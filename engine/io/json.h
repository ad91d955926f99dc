// Parsing JSON from files and tools without exceptions leaking into game code.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parsed value, or nothing when `text` is not JSON (`error` then says where and why). Never
// throws, logs nothing: the caller knows which file it was and what to do instead.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string *error = nullptr);

} // namespace engine
