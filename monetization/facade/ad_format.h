// The advert formats, numbered as the ad unit settings store them.
#pragma once

#include <string_view>

namespace Monetization::Runtime {

enum class AdFormat {
  Interstitial = 0,
  Rewarded = 1,
  AppOpen = 2,
  Banner = 3,
  MRec = 4,
  CollapsibleBanner = 5
};
std::string_view AdFormatName(AdFormat format);

} // namespace Monetization::Runtime
