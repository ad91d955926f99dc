// A button's click sound: one clip of the catalogue on the effects source, through the
// process's sound manager (which honours the sound switch). Nothing plays without a manager.
#pragma once

#include "engine/core/component.h"
#include "game/shell/sound_manager.h"

namespace game {

class ButtonClickSound final : public engine::Behaviour<ButtonClickSound> {
public:
  engine::AudioClipPtr GameSoundSFX::*clip = &GameSoundSFX::buttonTransitionSound;

  void Play();
};

} // namespace game
