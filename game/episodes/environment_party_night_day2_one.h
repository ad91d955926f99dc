// The day after the party, first half: the rival walks up to the doll at the garden party; the
// press on him goes straight into the second half.
#pragma once

#include "game/episodes/paired_walk_in.h"

namespace game {

class Environment_PartyNightDay2_One
    : public engine::Behaviour<Environment_PartyNightDay2_One, PairedWalkIn> {
public:
  engine::Ref<engine::Transform> enemyCharacter; // hidden off to the side until he walks in

  void MoveEnemyIn() { WalkIn(enemyCharacter.get()); }

protected:
  void OnPressed() override;
};

} // namespace game
