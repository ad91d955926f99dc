// The sound manager as the game ships it: its object, its three sources and every clip, from
// the files under content/sounds/ (made by tools/make_sounds.sh).
#pragma once

namespace game {
class SoundManager;
}

namespace content {

// Makes the process-wide sound manager, once: the boot scene calls it, and a later call hands
// back the living one. The menu music starts at once so the splash has it too.
game::SoundManager *CreateSoundManager();

} // namespace content
