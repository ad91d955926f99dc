/*
 * Keeps a single coin-burst overlay alive and plays its burst towards a given target.
 */
#include "game/economy/over_lay_calling.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

void OverLayCalling::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  // The whole root is kept, since this object may sit below a parent that would otherwise go with
  // the scene.
  engine::World::Current().DontDestroyOnLoad(transform()->root()->gameObject());
}

void OverLayCalling::MoveBucks(engine::Transform *target) {
  if (!coinBurst || !CenterPoint || !target) {
    engine::Log::Warning("[OverLayCalling] no coin burst, start point or target: burst skipped");
    return;
  }
  // The count is set before Play so that this burst uses it.
  coinBurst->SetItemCount(coinsToMove);
  coinBurst->Play(CenterPoint->position(), target->position(), moveType);
}

} // namespace game
