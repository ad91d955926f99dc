/*
 * Converts haptic patterns to and from their names through one table, and plays a pattern by
 * recording its name.
 */
#include "engine/platform/haptics.h"

#include <array>
#include <string>
#include <utility>

#include "engine/io/trace.h"

namespace engine {

namespace {
// Both lookups scan this table, so a new pattern needs a row here and the array size raised.
constexpr std::array<std::pair<HapticPattern, std::string_view>, 6> kNames{{
    {HapticPattern::Selection, "Selection"},
    {HapticPattern::Light, "Light"},
    {HapticPattern::Medium, "Medium"},
    {HapticPattern::Heavy, "Heavy"},
    {HapticPattern::Success, "Success"},
    {HapticPattern::Warning, "Warning"},
}};
} // namespace

std::string_view HapticPatternName(HapticPattern pattern) {
  for (const auto &[p, name] : kNames)
    if (p == pattern) return name;
  // A pattern without a row yields an empty name.
  return {};
}

// The match is exact, including case: "light" gives nullopt.
std::optional<HapticPattern> ParseHapticPattern(std::string_view name) {
  for (const auto &[p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

void Haptics::Play(HapticPattern pattern) {
  Trace::Record("haptic", {{"pattern", std::string(HapticPatternName(pattern))}});
}

} // namespace engine
