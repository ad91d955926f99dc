// One-shot vibration patterns. The desktop has no vibrator: a call is a trace record
// {"type":"haptic","pattern":NAME} and nothing else.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class HapticPattern { Selection, Light, Medium, Heavy, Success, Warning };

std::string_view HapticPatternName(HapticPattern pattern); // "Selection", "Light", ...
std::optional<HapticPattern> ParseHapticPattern(std::string_view name);

class Haptics {
public:
  static void Play(HapticPattern pattern);
};

} // namespace engine
