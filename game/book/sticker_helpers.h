// What the sticker's sources share: the sound manager's effects, the level's host, its doll and
// its item-placed particles. Each is a no-op or null when its manager or host is absent.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "game/shell/sound_manager.h"

namespace game {

class ModelScript;
namespace Book {
class BookHost;
}

namespace sticker {

void PlaySfx(engine::AudioClipPtr GameSoundSFX::*clip);
float SfxLength(engine::AudioClipPtr GameSoundSFX::*clip); // seconds; 0 without the manager
Book::BookHost *Host();                                    // the running level's host
ModelScript *Doll();                                       // the host's doll
void ShowParticles(engine::Vec3 position);                 // the host's; world position

} // namespace sticker

} // namespace game
