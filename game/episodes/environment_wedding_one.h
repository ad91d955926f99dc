// The wedding, first half: no words and no cut-scene start: the groom walks up to the bride under
// the arch as soon as the card is in, and her press goes straight into the second half.
#pragma once

#include "game/episodes/paired_walk_in.h"

namespace game {

class Environment_Wedding_One : public engine::Behaviour<Environment_Wedding_One, PairedWalkIn> {
public:
  engine::Ref<engine::Transform> jonCharacter; // hidden off to the side until he walks in

  void MoveJonIn() { WalkIn(jonCharacter.get()); }
  // Instead of the base start: only Jon's walk.
  void EnvironmentTasksStarted() override { MoveJonIn(); }

protected:
  void OnPressed() override;
};

} // namespace game
