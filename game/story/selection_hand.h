// The selection screen's two small helpers: the pointing hand that tours the cards, and the
// receiver of the peel animation's end on a card's sticker.
#pragma once

#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

#include <vector>

namespace game {

// Points at each card in turn, tapping ("Select") at each, until it is hidden.
class HandIndicatorAnim : public engine::Behaviour<HandIndicatorAnim> {
public:
  engine::Ref<engine::Animator> animator;                // triggers "SelectIdle" and "Select"
  std::vector<engine::Ref<engine::Transform>> modelImgs; // what it points at, in order
  engine::RoutineHandle loopRoutine;
  int index = 1;            // where each round of the tour starts
  float startDelay = 0.75f; // seconds before the next move; 1.8 after the first

protected:
  void Start() override;

private:
  engine::Routine Run();
  engine::Routine Loop();
  void MoveTo(const engine::Ref<engine::Transform> &target);
  void CloseHand();
};

// On the object of a card's sticker animator: the peel clip's last event lands here.
class HandAnimationEventReceiver : public engine::Behaviour<HandAnimationEventReceiver>,
                                   public engine::AnimationEventReceiver {
public:
  static constexpr std::string_view kEventName = "OnAnimationComplete";
  engine::ui::UiEvent<> onAnimationComplete;

  void OnAnimationComplete();
  void OnAnimationEvent(std::string_view name) override;
};

} // namespace game
