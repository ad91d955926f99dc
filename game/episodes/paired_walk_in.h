// The first half of a paired story that ends with someone walking in: the figure sways in to
// its place, the pointing hand shows, and the player's press goes straight into the second half
// (EpisodeMotions::JumpToNextLevel). Environment_PartyNight_One, Environment_PartyNightDay2_One
// and Environment_Wedding_One are this, each with its own figure and press.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/episodes/environment_base_class.h"
#include "game/episodes/episode_press.h"

namespace game {

class PairedWalkIn : public EnvironmentBaseClass {
public:
  static constexpr float kWalkInSeconds = 2;

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> showHandPointer; // the hint over the figure, hidden until then

protected:
  // Shows `figure` and walks it to local x 0; then the hint shows and one press is allowed.
  void WalkIn(engine::Transform *figure);
  // What the press does before the jump (a log line); nothing by default.
  virtual void OnPressed() {}
  void Update() override;

private:
  EpisodePress press;
};

} // namespace game
