/*
 * Resolves the member pointer against the living manager's catalogue at each call.
 */
#include "game/shell/button_click_sound.h"

namespace game {

void ButtonClickSound::Play() {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
}

} // namespace game
