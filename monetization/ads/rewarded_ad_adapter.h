// A scene's way to a rewarded video: a control calls CallRewardedAd and whatever the scene wired
// to OnRewardComplete runs when the reward is earned (never for a video closed early).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

#include <string>

namespace Monetization::Runtime {

class RewardedAdAdapter final : public engine::Behaviour<RewardedAdAdapter> {
public:
  std::string PlacementName;
  engine::ui::UiEvent<> OnRewardComplete;

  void CallRewardedAd();
};

} // namespace Monetization::Runtime
