// What the sticker's sources share: the sound manager's effects, the dolls on either level
// controller and the controllers' item-placed particles. Each is a no-op or null when its
// manager is absent.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "game/shell/sound_manager.h"

namespace game {

class ModelScript;

namespace sticker {

void PlaySfx(engine::AudioClipPtr GameSoundSFX::*clip);
float SfxLength(engine::AudioClipPtr GameSoundSFX::*clip); // seconds; 0 without the manager
ModelScript *StoryDoll();                                  // the story controller's doll
ModelScript *BattleDoll();                                 // the battle controller's doll
void ShowParticles(engine::Vec3 position); // on each existing controller; world position

} // namespace sticker

} // namespace game
