// The runtime's remote configuration: defaults registered by the runtime and the game, one
// fetch started after Firebase's dependency check, typed reads, and the runtime's own switches
// ("AdsSettings") as a RemoteConfiguration.
#pragma once

#include "monetization/analytics/remote_config_service.h"
#include "monetization/analytics/remote_configuration.h"

#include <memory>

namespace Monetization::Runtime {

class RemoteConfigManager {
public:
  static constexpr std::string_view kAdsSettingsKey = "AdsSettings";

  // Subscribes the configuration to the fetch result, then starts the service.
  static void Initialize();
  static void AddOrUpdateValue(std::string_view key, BoxedValue value);
  template <class T> static RemoteValueRecord<T> GetRemoteValue(std::string_view key) {
    return Service().GetRemoteValue<T>(key);
  }
  // Built on first use and again after every fetch result.
  static const RemoteConfiguration &Configuration();
  // The start-up's listener of the fetch result (success, message): a later call replaces it,
  // so starting up again never adds a second one.
  static void SetStartUpFetchListener(std::function<void(bool, std::string)> listener);
  // The runtime object is gone: the configuration is dropped and a fresh service (no defaults)
  // replaces this one.
  static void Dispose();

  static FirebaseRemoteConfigService &Service();
};

} // namespace Monetization::Runtime
