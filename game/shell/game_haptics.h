// The game's haptic taps: the platform's one-shot patterns, issued only while the player has
// haptics on (AppConstants.isHaptic).
#pragma once

#include "engine/platform/haptics.h"

namespace game {

class GameHaptics {
public:
  static void Selection() { Play(engine::HapticPattern::Selection); }
  static void LightImpact() { Play(engine::HapticPattern::Light); }
  static void MediumImpact() { Play(engine::HapticPattern::Medium); }
  static void HeavyImpact() { Play(engine::HapticPattern::Heavy); }
  static void Success() { Play(engine::HapticPattern::Success); }
  static void Warning() { Play(engine::HapticPattern::Warning); }
  // False (and nothing happens) while haptics are off.
  static bool Play(engine::HapticPattern pattern);
};

} // namespace game
