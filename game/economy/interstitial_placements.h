// The one table from an interstitial placement to the AppConstants flag that stops it. Every
// interstitial the game asks for goes through ShowInterstitialUnlessStopped, so a remote switch
// reaches every place that uses its placement; a placement without a flag is never stopped here.
#pragma once

#include <string_view>

namespace game {

// True while the placement's StopAd flag (or StopIntAdOnIdle for "IdleAd") is set.
bool IsInterstitialStopped(std::string_view placement);
// The facade's gated interstitial, unless the placement is stopped.
void ShowInterstitialUnlessStopped(std::string_view placement);

} // namespace game
