#include "engine/io/json.h"

namespace engine {

namespace {
// The byte offset where the nesting first goes past `limit`, or nothing. Brackets inside strings
// do not count; the text need not be valid JSON (the parser judges that).
std::optional<size_t> TooDeepAt(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}
} // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string *error) {
  if (const auto at = TooDeepAt(text, kMaxJsonDepth)) {
    if (error)
      *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " +
               std::to_string(*at);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception &e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

} // namespace engine
