// The App's audio service: owns the mixer in use and applies the listener's pause and volume.
// The window installs the SDL mixer; headless runs and tests install the null one.
#pragma once

#include <memory>

#include "engine/app/service.h"
#include "engine/audio/mixer.h"

namespace engine {

class App;

class AudioSystem final : public Service {
public:
  explicit AudioSystem(std::unique_ptr<Mixer> mixer);
  ~AudioSystem() override;

  // Adds the audio service to the app, with a NullMixer when no mixer is given. Once per App.
  static AudioSystem &Install(App &app, std::unique_ptr<Mixer> mixer = nullptr);
  // The current App's audio service; nullptr when there is no App or none was installed.
  static AudioSystem *Find();

  Mixer &mixer() { return *mixer_; }

  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  void LateUpdate() override { mixer_->Update(); }

private:
  std::unique_ptr<Mixer> mixer_;
  bool listenerPaused_ = false;
  float listenerVolume_ = 1;
};

} // namespace engine
