// A loaded banner or medium rectangle on screen: a strip over the game naming the network
// ("Test banner · AppLovin"), anchored where the advert's position says. A tap on it is the
// advert's click. Sizes are the networks' own in dp, at 3 play-area pixels per dp (a phone
// 360 dp wide).
#pragma once

#include "monetization/facade/ad_format.h"

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Monetization::Runtime::Sim {

// Object names scripts look for (docs/automation.md).
inline constexpr const char *kAdBannerName = "AdBanner";
inline constexpr const char *kAdMrecName = "AdMrec";

inline constexpr int kPixelsPerDp = 3;

// Where an SDK puts its view.
enum class ScreenPosition {
  TopCenter,
  TopLeft,
  TopRight,
  BottomCenter,
  BottomLeft,
  BottomRight,
  Centered,
  CenterLeft,
  CenterRight
};
std::string_view ScreenPositionName(ScreenPosition position);

struct ViewSize {
  int widthDp = 320;
  int heightDp = 50;
};

// Main thread. The overlay's root, kept across scene loads; the caller shows, hides and
// destroys it. `clicked` runs on each tap.
engine::GameObject *CreateTestBannerOverlay(std::string_view network, AdFormat format,
                                            ScreenPosition position, ViewSize size,
                                            std::function<void()> clicked);

} // namespace Monetization::Runtime::Sim
