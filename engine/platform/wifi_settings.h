// The phone's Wi-Fi settings screen. The desktop has none: the call shows a toast saying so and
// is a trace record {"type":"platform","call":"OpenWifiSettings"}.
#pragma once

namespace engine {

class WifiSettings {
public:
  static constexpr const char *kUnavailableText = "Wi-Fi settings are not available on this device";
  static void Open();
};

} // namespace engine
