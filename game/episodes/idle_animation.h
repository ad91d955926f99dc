// IdleAnimation: a decoration of an episode that pops in a second after the episode appears.
// On the second half of a paired story it stays hidden: the scene has already been seen.
#pragma once

#include "engine/core/component.h"

namespace game {

class IdleAnimation : public engine::Behaviour<IdleAnimation> {
public:
  static constexpr float kDelay = 1, kGrowSeconds = 0.2f;

protected:
  void Start() override;
};

} // namespace game
