/*
 * Ties a mixer to the App's service list and passes the listener's settings on to it, keeping its
 * own copies for the getters to read.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cassert>

#include "engine/app/app.h"
#include "engine/audio/null_mixer.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  // From here on mixer_ is not null, which the other methods rely on.
  if (!mixer_) mixer_ = std::make_unique<NullMixer>();
}

AudioSystem::~AudioSystem() = default;

AudioSystem &AudioSystem::Install(App &app, std::unique_ptr<Mixer> mixer) {
  assert(!app.FindService<AudioSystem>() && "the audio service is installed once per App");
  return app.AddService(std::make_unique<AudioSystem>(std::move(mixer)));
}

AudioSystem *AudioSystem::Find() {
  return App::Exists() ? App::Current().FindService<AudioSystem>() : nullptr;
}

void AudioSystem::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
  mixer_->SetMasterPaused(paused);
}

void AudioSystem::SetListenerVolume(float volume) {
  // The clamped value is stored, so setting 1.5 reads back as 1.
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  mixer_->SetMasterVolume(listenerVolume_);
}

} // namespace engine
