// KnockingScript_Halloween: hears the Halloween knocking animation's events. "PlayKnockSound"
// at each knock, "OpenDoor" when the knocking ends (the episode opens the door and, a moment
// later, shows its "Trick or treat!" line), "ShowPopUp" for that line alone.
#pragma once

#include "engine/anim/animation_event.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class Environment_Halloween;

class KnockingScript_Halloween : public engine::Behaviour<KnockingScript_Halloween>,
                                 public engine::AnimationEventReceiver {
public:
  static constexpr float kPopUpDelay = 1.5f;

  engine::AudioClipPtr knockSound;
  engine::Ref<engine::AudioSource> knockSource; // its own, when not wired
  engine::Ref<Environment_Halloween> environmentClass;

  void PlayKnockSound();
  void OpenDoor();
  void ShowPopUp();

  void OnAnimationEvent(std::string_view name) override;

protected:
  void Awake() override;
};

} // namespace game
