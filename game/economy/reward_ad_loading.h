// The loading cover shown for the half second before an interstitial, over the whole game so no
// touch reaches it; hidden when the advert closes, when anything refuses it, and when the app
// comes back from the background. Kept across scene loads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class RewardAdLoading final : public engine::Behaviour<RewardAdLoading> {
public:
  static constexpr const char *kCoverName = "AdLoadingCover"; // docs/automation.md
  static inline engine::Ref<RewardAdLoading> instance;

  engine::Ref<engine::GameObject> rewardLoadingPanel; // the cover
  engine::Ref<engine::GameObject> rotatingCircle;     // its spinner

  // Only when the cover exists and an interstitial is loaded.
  void ShowLoadingScreen();
  void HideLoadingScreen();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void OnApplicationPause(bool paused);
};

} // namespace game
