// The shop panel: every third rewarded video watched from it pays 20000 coins. The count of
// videos still to watch is kept ("WatchVideosForCoins", 3 to start) and shown on the panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <vector>

namespace engine::ui {
class Text;
}

namespace game {

class ShopScript final : public engine::Behaviour<ShopScript> {
public:
  static constexpr int kVideosPerReward = 3;
  static constexpr int kRewardCoins = 20000;

  // Scene-wired.
  engine::Ref<engine::ui::Text> videosToWatchText;
  std::vector<engine::Ref<engine::GameObject>> handIndicators; // hidden while the shop is open
  bool rewardedAdClicked = false;                              // a video is on its way

  void WatchVideoToGetCoins(); // the shop's video button
  bool HasRewardAvailable() const;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnRewardEarned();
  void ShowCount();
};

} // namespace game
