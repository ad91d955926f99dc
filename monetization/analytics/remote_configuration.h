// The runtime's own remote switches, sent as one JSON text under the remote key "AdsSettings";
// the asset "Configurations/DefaultRemoteSettings" holds the local defaults.
#pragma once

#include <string>
#include <string_view>

namespace Monetization::Runtime {

struct RemoteConfiguration {
  static constexpr std::string_view kResourcePath = "Configurations/DefaultRemoteSettings";
  bool ShowInternetPopup = true;
  bool UseAdmobCollapsible = true;
  bool DelayInterstitialOnRewardedAd = true;
  bool DisableMaxOn2GBDevices = true;
  int NextInterstitialDelay = 10; // seconds

  static RemoteConfiguration Load(); // the asset over the defaults above
  std::string ToJson() const;        // an object with the five fields as keys
  // Each field present in `json` with the right type and range replaces this one; anything
  // else (text that is not a JSON object, a wrong type) is logged and the field is kept.
  void Overwrite(std::string_view json, std::string_view context);
};

} // namespace Monetization::Runtime
