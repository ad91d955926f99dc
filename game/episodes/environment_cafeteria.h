// Environment_Cafeteria: the glass door of the café opens, a tray is handed to the doll, the big
// hand carries her in, and the scene scrolls to the table where she sits down with the tray.
//
// Story: first bubbles → OpenGlassDoor() → counter bubbles → MoveTrayToTheCharacter() → the
// walk to the table → the table's bubbles → the end.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/episodes/environment_base_class.h"

namespace game {

class Environment_Cafeteria
    : public engine::Behaviour<Environment_Cafeteria, EnvironmentBaseClass> {
public:
  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> glassDoor;
  engine::Ref<engine::Transform> trayObjectTr, trayPosInCharHands;
  engine::Ref<engine::Transform> currenEnvironment, nextEnvironment;
  engine::Ref<engine::Transform> nextEnvironment_CharacterPosTr, nextEnvironment_TrayTargetTr;
  engine::Ref<engine::GameObject> nextEnvironment_PopUpCanvas;

  // ---- run-time -------------------------------------------------------------------------------
  float walkingSoundLength = 0; // seconds; the walk to the table lasts the footsteps

  // ---- activities -----------------------------------------------------------------------------
  void OpenGlassDoor();
  void MoveTrayToTheCharacter();

protected:
  void Start() override;

private:
  void PlaceCharacterToTheTable();
  void SitDown();
  void PutTrayOnTheTable();
};

} // namespace game
