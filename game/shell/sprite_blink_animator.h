// Blinks a sprite a few times by fading it out and in, then leaves it fully visible.
#pragma once

#include "engine/core/component.h"

namespace game {

class SpriteBlinkAnimator : public engine::Behaviour<SpriteBlinkAnimator> {
public:
  float blinkDuration = 0.5f; // seconds of each fade out or in
  int blinkCount = 3;

protected:
  void Start() override;
};

} // namespace game
