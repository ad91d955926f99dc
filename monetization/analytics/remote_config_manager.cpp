/*
 * Holds the one remote configuration service and a RemoteConfiguration built from it on demand.
 * Each fetch result, good or bad, drops the built object, and the next Configuration call loads
 * the settings again and lays the "AdsSettings" text over them. Dispose replaces the whole state
 * at once.
 */
#include "monetization/analytics/remote_config_manager.h"

#include <optional>

namespace Monetization::Runtime {

namespace {
struct State {
  std::shared_ptr<FirebaseRemoteConfigService> remoteConfig =
      std::make_shared<FirebaseRemoteConfigService>();
  std::optional<RemoteConfiguration> m_Configuration;
  // Ids in this service's list: one subscription each however often start-up runs.
  engine::ListenerId configListener;
  engine::ListenerId startUpListener;
};

State &Current() {
  static State state;
  return state;
}

// Only drops the object; rebuilding waits until someone asks for it.
void CreateAndUpdateConfig(bool, const std::string &) { Current().m_Configuration.reset(); }
} // namespace

FirebaseRemoteConfigService &RemoteConfigManager::Service() { return *Current().remoteConfig; }

void RemoteConfigManager::Initialize() {
  auto &events = Service().OnFetchCompleteWithSuccess;
  events.Remove(Current().configListener);
  // Subscribed before the service starts, so its result can't arrive unheard.
  Current().configListener = events.Add(nullptr, CreateAndUpdateConfig);
  Service().Initialize();
}

void RemoteConfigManager::AddOrUpdateValue(std::string_view key, BoxedValue value) {
  Service().AddOrUpdateValue(key, std::move(value));
}

// The reference is valid only until the next fetch result or Dispose, so callers should not keep
// it.
const RemoteConfiguration &RemoteConfigManager::Configuration() {
  auto &config = Current().m_Configuration;
  if (!config) {
    config = RemoteConfiguration::Load();
    const auto text = GetRemoteValue<std::string>(kAdsSettingsKey).Value;
    // Without any text the loaded settings stay as they are.
    if (!text.empty()) config->Overwrite(text, kAdsSettingsKey);
  }
  return *config;
}

void RemoteConfigManager::SetStartUpFetchListener(std::function<void(bool, std::string)> listener) {
  auto &events = Service().OnFetchCompleteWithSuccess;
  events.Remove(Current().startUpListener);
  Current().startUpListener = events.Add(nullptr, std::move(listener));
}

void RemoteConfigManager::Dispose() {
  // A fresh state: the old service's listener ids mean nothing to the new one.
  Current() = State{};
  // This instance lives outside State, so the assignment above does not reset it.
  Sim::FirebaseRemoteConfig::DefaultInstance().Reset();
}

} // namespace Monetization::Runtime
