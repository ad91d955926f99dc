// Environment_Halloween: the doll knocks at a haunted house. The knocking animation's events
// (KnockingScript_Halloween) open the door and bring up "Trick or treat!"; once its bubble has
// played, a hint points at the door and one press reveals the skeleton; the last bubble's list
// completes the episode.
#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/episodes/environment_base_class.h"
#include "game/episodes/one_press.h"

#include <string_view>

namespace game {

class Environment_Halloween
    : public engine::Behaviour<Environment_Halloween, EnvironmentBaseClass> {
public:
  static constexpr std::string_view kRevealTrigger = "RevealTrick";
  static constexpr float kLaughDelay = 0.25f, kLastPopUpDelay = 3.5f;

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Animator> doorAnimator; // off until the door opens
  engine::Ref<engine::AudioSource> episodeSource;
  engine::AudioClipPtr doorOpen, skeletonLaugh;
  engine::Ref<engine::GameObject> trickOrTreatText, handIndicator, lastPopUp;

  // ---- operations -----------------------------------------------------------------------------
  void OpenDoor();
  void ShowNextPopUp();
  // The hint on the door; the next press reveals the trick. One press per episode.
  void ShowHandIndicator();
  void LevelComplete();

protected:
  void Update() override;

private:
  void RevealTrick();

  OnePress doorPress;
};

} // namespace game
