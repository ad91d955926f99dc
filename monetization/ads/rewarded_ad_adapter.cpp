#include "monetization/ads/rewarded_ad_adapter.h"

#include "engine/core/object.h"
#include "monetization/ads/ads_manager.h"

namespace Monetization::Runtime {

void RewardedAdAdapter::CallRewardedAd() {
  // The adapter may be gone (its scene unloaded) by the time the video pays.
  AdsManager::ShowRewarded(PlacementName, [self = engine::Ref<RewardedAdAdapter>(this)] {
    if (RewardedAdAdapter *adapter = self.get()) adapter->OnRewardComplete.Invoke();
  });
}

} // namespace Monetization::Runtime
