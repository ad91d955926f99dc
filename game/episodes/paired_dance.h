// The second half of a paired story that ends in a dance: the girl dressed in the first half is
// loaded beside the figures when the episode is created, the two dancers sway to their places
// and then bob and turn to the music each frame until the level is over.
// Environment_PartyNight_Two and Environment_PartyNightDay2_Two are this.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/episodes/environment_base_class.h"
#include "game/episodes/episode_motions.h"

#include <functional>

namespace game {

class PairedDance : public EnvironmentBaseClass {
public:
  static constexpr float kStepInSeconds = 2;
  static constexpr int kStepInSways = 5;

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> otherCharacter; // the saved girl's slot
  engine::Ref<engine::GameObject> vfx;           // notes over the dancers, shown with the dance
  engine::Ref<engine::GameObject> handIndicator; // the slider's hint
  engine::Ref<engine::Transform> danceSliderTr;  // the dance slider, where the episode has one

  // ---- run-time -------------------------------------------------------------------------------
  EpisodeMotions::Dance dance; // its danceSpeed is each episode's own
  bool isDancing = false;

  // Hides the slider and ends the episode (the base completion).
  void LevelComplete();

protected:
  void Awake() override;
  void Update() override;
  // The dancer beside the girl; the dance takes its baseline when the episode is created.
  virtual engine::Transform *BoyDancer() const = 0;
  // Both dancers sway in place while they move by their shifts (x, local) over 2 s; then the
  // dance music plays and `then` runs.
  void StepIn(float boyShift, float girlShift, std::function<void()> then);
};

} // namespace game
