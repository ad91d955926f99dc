// An attention pulse: a small scale punch that swings back and forth a few times, then settles
// the object at its display scale.
#pragma once

#include "engine/core/component.h"

namespace game {

class ScaleEffect : public engine::Behaviour<ScaleEffect> {
public:
  float scaleEffectDelay = 0; // seconds before the pulse
  static constexpr float kRestScale = 1.312736f;

protected:
  void Start() override;
};

} // namespace game
