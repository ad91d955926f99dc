// The staggered entrance of a panel's buttons: each time the panel is enabled they grow and
// fade in one after another, and ClosePanel sends them away in reverse order.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

#include <vector>

namespace game {

class ButtonAnimator : public engine::Behaviour<ButtonAnimator> {
public:
  std::vector<engine::Ref<engine::ui::Image>> buttons; // scene-wired, in entrance order
  float duration = 0.5f;                               // seconds per button
  float delay = 0.1f;                                  // seconds between one button and the next

  // Shrinks and fades the buttons from the last to the first; finishes once the first is gone.
  engine::Routine ClosePanel();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Routine Entrance();
  void KillTweens();

  std::vector<engine::Vec3> originalScales_;
  std::vector<float> originalAlphas_;
  engine::RoutineHandle entrance_;
};

} // namespace game
