// LevelCompleteScript: the level-complete screen. When the episode ends it shows with its reward
// meter, whose needle sweeps over zones worth multiples of the level's 100 coins. "No thanks"
// pays the plain 100; "Claim" shows a rewarded video and pays the amount under the needle when
// the reward is earned. Either way the screen closes with OnLevelCompleteScreenClosed (the
// snapshot and the diary follow).
//
// The screen closes once: a second press of either button, or a reward earned after no-thanks,
// would pay twice and file the snapshot twice. A video that ends without its reward leaves the
// screen as it was before the claim: the claim works again and the needle sweeps on.
//
// Index: scene-wired · run-time · operations · life cycle
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace game {

class LevelCompleteScript : public engine::Behaviour<LevelCompleteScript> {
public:
  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> GameoverUi; // the screen; its animator takes "LevelComplete"
  engine::Ref<engine::ui::Text> rewardMultiplierText;
  engine::Ref<engine::Transform> coinsStartingPos_100, coinsStartingPos_300;
  engine::Ref<engine::Animator> meterNeedleAnimator; // sweeps the needle

  // ---- run-time -------------------------------------------------------------------------------
  std::int32_t rewardMultiplierCounter = 2;   // what an earned video pays
  std::int32_t currentLevelCoinsEarned = 100; // the plain reward; a zone pays its tag times this
  bool rewardedAdClicked = false;             // a rewarded video was asked for
  bool isScreenClosed = false;                // no-thanks or an earned reward closed it

  // ---- operations -----------------------------------------------------------------------------
  void NoThanksButton();
  void ClaimRewardBtn();
  bool IsVideoAvailable() const;
  // The needle is over a zone worth `value` coins: "x" + value shows, and a video pays it.
  void UpdateRewardMultiplier(int value);
  // The rewarded video's reward was earned.
  void RewardEarned();
  // The rewarded video ended, earned or not (after RewardEarned when earned).
  void RewardedVideoEnded();

protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void ShowScreen();
  void AwardFrom(const engine::Ref<engine::Transform> &from, int coins);
  void CloseScreen();

  engine::Ref<engine::Animator> screenAnimator; // GameoverUi's, taken when created
};

} // namespace game
