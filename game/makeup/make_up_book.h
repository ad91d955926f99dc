// MakeUpBook: the makeup screen's opener and closer. Enabled when the level controller has
// spawned the makeup book, it points the player at the cream tube (one punch, half a second
// in), slides the book in and opens it once the face has been washed, and plays the screen's
// exit animation when makeup is confirmed. In a battle the book opens 1.5 s after the battle's
// face-washed event, with no cream.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

enum class MakeUpStates : int { FirstApplyTube = 0, OpenMakeUpBook = 1 };

class MakeUpBook : public engine::Behaviour<MakeUpBook> {
public:
  static inline engine::Ref<MakeUpBook> instance; // set when created

  // Scene-wired.
  engine::Ref<engine::Transform> faceCreamTr; // the cream tube, punched to draw the eye
  engine::Ref<engine::Animator> myAnimator;   // exit trigger "MakeUpHudAnimOut"
  MakeUpStates makeUpState = MakeUpStates::FirstApplyTube;

  static constexpr const char *kHudOutTrigger = "MakeUpHudAnimOut";
  // Levels between the book's pages and the object that slides in.
  static constexpr int kBookLevelsAbovePages = 3;

  void OnFaceWashed();
  void OpenMakeUpBookInBattleMode();
  void OpenMakeUpBook();
  void CloseMakeUpBook();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

} // namespace game
