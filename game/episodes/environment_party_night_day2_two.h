// The day after the party, second half: the rival the player has just dressed is sent on his
// way, and Jon dances with the girl from the first half at the speed the player sets on the
// dance slider. Five seconds after the slider's first move the level is complete, whatever the
// slider says then: at 0 the dancers only stand still.
#pragma once

#include "engine/ui/slider.h"
#include "game/episodes/paired_dance.h"

namespace game {

class Environment_PartyNightDay2_Two
    : public engine::Behaviour<Environment_PartyNightDay2_Two, PairedDance> {
public:
  static constexpr float kDanceSpeed = 1.5f;   // until the slider first moves
  static constexpr float kSliderToSpeed = 4;   // the slider's 0..1 times this
  static constexpr float kEnemyOutSeconds = 1; // the rival's walk off the card
  static constexpr float kEnemyOutX = 20;      // world x, well off the screen
  static constexpr float kDanceSeconds = 5;    // after the slider's first move

  Environment_PartyNightDay2_Two() { dance.danceSpeed = kDanceSpeed; }

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> jonCharacterTr; // Jon, who dances with her

  // ---- activities -----------------------------------------------------------------------------
  void EnemyOut();          // the rival leaves, and at once ShowDancingSlider()
  void ShowDancingSlider(); // Jon and the girl step in; then the music and the slider
  void OnSliderChanged(float value);

protected:
  engine::Transform *BoyDancer() const override { return jonCharacterTr.get(); }

private:
  bool hasSliderMoved = false;
};

} // namespace game
