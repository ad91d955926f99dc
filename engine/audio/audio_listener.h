// The global controls of what the player hears, after the engine the game was written for:
// pausing holds every sound where it is (resuming continues them); the volume scales them all.
// Whether the app going to the background pauses sound is the game's decision, not the engine's.
// Without an installed AudioSystem these do nothing and read as not paused, full volume.
#pragma once

#include "engine/audio/audio_system.h"

namespace engine {

class AudioListener {
public:
  static bool pause() {
    const AudioSystem *audio = AudioSystem::Find();
    return audio && audio->listenerPaused();
  }
  static void SetPause(bool paused) {
    if (AudioSystem *audio = AudioSystem::Find()) audio->SetListenerPaused(paused);
  }
  static float volume() {
    const AudioSystem *audio = AudioSystem::Find();
    return audio ? audio->listenerVolume() : 1.0f;
  }
  static void SetVolume(float volume) {
    if (AudioSystem *audio = AudioSystem::Find()) audio->SetListenerVolume(volume);
  }
};

} // namespace engine
