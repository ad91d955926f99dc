// The party, first half: the doll waits at the party hall's door until Jon walks up; her press
// on him goes straight into the second half, where the player dresses him.
#pragma once

#include "game/episodes/paired_walk_in.h"

namespace game {

class Environment_PartyNight_One
    : public engine::Behaviour<Environment_PartyNight_One, PairedWalkIn> {
public:
  engine::Ref<engine::Transform> jonCharacter; // hidden off to the side until he walks in

  void MoveJonIn() { WalkIn(jonCharacter.get()); }
};

} // namespace game
