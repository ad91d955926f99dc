// Environment_PajamaParty: the doorbell rings and her friend walks in for a sleepover; the scene
// fades to the bedroom, where the two talk on.
//
// Story: the start walks the friend in, then the first bubbles → ShowNextEnvironment() → the
// bedroom's bubbles → the end.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/episodes/environment_base_class.h"

namespace game {

class Environment_PajamaParty
    : public engine::Behaviour<Environment_PajamaParty, EnvironmentBaseClass> {
public:
  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> friendSofiTr; // hidden away from her local origin
  engine::Ref<engine::ui::Image> fadeScreen;   // transparent until the change of scene
  engine::Ref<engine::Transform> SecondEnvironmentCardTr, SecondEnvironmentCharacterTargetTr;
  engine::Ref<engine::GameObject> secondEnvironment_PopUpsTr;

  // The friend walks in first; the base start follows when she has arrived.
  void EnvironmentTasksStarted() override;
  void SofiJonIn();

  // ---- activities -----------------------------------------------------------------------------
  void ShowNextEnvironment();

private:
  void ChangeToTheBedroom();
};

} // namespace game
