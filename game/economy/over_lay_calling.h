// The coin-burst overlay: one for the whole process, kept across scene loads. The first one
// created stays; any later one (a scene built again) destroys itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/economy/coin_burst_effect.h"

namespace game {

class OverLayCalling : public engine::Behaviour<OverLayCalling> {
public:
  static inline engine::Ref<OverLayCalling> Instance; // the one kept for the process

  engine::Ref<CoinBurstEffect> coinBurst;
  engine::Ref<engine::Transform> CenterPoint; // where a burst starts
  CoinMoveType moveType = CoinMoveType::Explosion;
  std::int32_t coinsToMove = 50;

  // A burst of coinsToMove coins from CenterPoint to `target` (a screen element).
  void MoveBucks(engine::Transform *target);

protected:
  void Awake() override;
};

} // namespace game
