// The boot scene's loaders, which bring in the splash scene (build index 1). The boot scene
// holds one of them, as its builder chooses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Image;
}

namespace game {

// Loads the splash at once, asynchronously, checking each frame until the load is done.
class LoadSplashScene final : public engine::Behaviour<LoadSplashScene> {
protected:
  void Start() override;

private:
  engine::Routine LoadSplash();
};

// Waits for the privacy policy to be accepted, fills its bar over loadingDuration seconds of
// scaled time, then loads the splash.
class DummySplashLoading final : public engine::Behaviour<DummySplashLoading> {
public:
  float loadingDuration = 3; // seconds, scene-wired
  engine::Ref<engine::ui::Image> fillImage;

  void OnPolicyAccepted();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Routine Fill();
};

} // namespace game
