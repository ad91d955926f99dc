// Environment_Beach: the doll sits in a beach chair, is given a coconut drink on a press, then a
// rubber ring floats down onto the sea and she leaps into it.
//
// Story: first bubbles → StartDrinking() (the hint shows) → the next press: the drink jumps to
// her, she drinks, it jumps back → second bubbles → MoveTubeDown() → the end.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/episodes/environment_base_class.h"

namespace game {

class Environment_Beach : public engine::Behaviour<Environment_Beach, EnvironmentBaseClass> {
public:
  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> waterLayer, chairArmFrontLayer, drinkObjHandIndicator;
  engine::Ref<engine::Transform> drinkObjTr, drinkTargetTr;
  engine::Ref<engine::GameObject> secondPopUpTr;
  engine::Ref<engine::Transform> floatingTubeObj, floatingTubeObjTargetTr, characterTargetInWater;

  // ---- run-time -------------------------------------------------------------------------------
  bool isReadyForDrink = false; // the drink waits for a press

  // ---- activities -----------------------------------------------------------------------------
  void EnvironmentTasksStarted() override;
  void StartDrinking();
  void MoveTubeDown();

protected:
  void Start() override;
  void Update() override;

private:
  void MoveDrinkToCharacter();
  void GetDrinkBack();
  void BobTube();

  engine::Vec3 drinkRestLocal{};
};

} // namespace game
