// The switches of the settings panel, raised by the menu after it has flipped the matching flag
// of AppConstants, and heard by the sound manager.
#pragma once

#include "engine/event/event.h"

namespace game {

struct SettingsEvents {
  static inline engine::Event<bool> OnMusicToggle;      // true: music is now off
  static inline engine::Event<bool> OnSoundAudioToggle; // true: sound effects are now off
};

} // namespace game
