// The runtime's switches and device facts: verbose logging, and the advertising id, which is
// read only for a player known to be an adult.
#pragma once

#include <optional>
#include <string>

namespace Monetization::Runtime {

class MonetizationConstants {
public:
  static constexpr const char *kLogsEnabledText = "Logs Enabled";

  // The SDKs log verbosely once "UseLogs" is 1 (the privacy panel's hidden switch).
  static bool UseLogs();
  // Shows the toast "Logs Enabled", stores "UseLogs" = 1 and saves the store at once.
  static void EnableLogs();
  // Nothing for a child-directed or unknown-age player (the device is not even asked), or when
  // the device has no id.
  static std::optional<std::string> GetAdvertisingID();
};

} // namespace Monetization::Runtime
