// A loading cover that takes itself away: 1.5 s after it is shown its object is deactivated.
#pragma once

#include "engine/core/component.h"

namespace game {

class LoadingScreenFalse final : public engine::Behaviour<LoadingScreenFalse> {
public:
  static constexpr float kShowSeconds = 1.5f;

protected:
  void OnEnable() override;

private:
  void DisableLoading();
};

} // namespace game
