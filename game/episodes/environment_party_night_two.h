// The party, second half: the boy the player has just dressed dances with the girl from the
// first half; three seconds into the dance the level is complete.
#pragma once

#include "game/episodes/paired_dance.h"

namespace game {

class Environment_PartyNight_Two
    : public engine::Behaviour<Environment_PartyNight_Two, PairedDance> {
public:
  static constexpr float kDanceSpeed = 1.3f;
  static constexpr float kDanceSeconds = 3; // dancing before the level is complete

  Environment_PartyNight_Two() { dance.danceSpeed = kDanceSpeed; }

  // They step apart to make room and dance.
  void ShowDancingSlider();

protected:
  engine::Transform *BoyDancer() const override { return characterTr.get(); }
};

} // namespace game
