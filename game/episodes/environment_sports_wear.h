// Environment_SportsWear: on the sports track the doll and her friend run a lap each, off the
// screen and back, and talk again when they are back.
//
// Story: first bubbles → StartRunning() → both run there and back → second bubbles → the end.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "game/episodes/environment_base_class.h"

namespace game {

class Environment_SportsWear
    : public engine::Behaviour<Environment_SportsWear, EnvironmentBaseClass> {
public:
  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> friendSofiTr; // stands at her local origin
  engine::Ref<engine::GameObject> secondConversation_PopUpTr;

  // ---- activities -----------------------------------------------------------------------------
  void StartRunning();

private:
  engine::Routine DollLap(engine::Ref<engine::Transform> doll);
  engine::Routine FriendLap(engine::Ref<engine::Transform> sofi);
};

} // namespace game
