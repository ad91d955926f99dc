#include "monetization/facade/configurations.h"

#include "monetization/facade/settings_fields.h"

#include <climits>

namespace Monetization::Runtime {

namespace {
// Runs `read` over the asset's fields when the asset is there.
template <class Config, class Read> Config LoadWith(Read read) {
  Config config;
  if (const auto json = LoadSettingsObject(Config::kResourcePath))
    read(SettingsFields(*json, Config::kResourcePath), config);
  return config;
}

template <class Enum>
void ReadEnum(const SettingsFields &fields, std::string_view key, Enum &field, Enum last) {
  int value = static_cast<int>(field);
  fields.Read(key, value, 0, static_cast<int>(last));
  field = static_cast<Enum>(value);
}
} // namespace

SDKConfiguration SDKConfiguration::Load() {
  return LoadWith<SDKConfiguration>([](const SettingsFields &f, SDKConfiguration &c) {
    f.Read("AutoInitialize", c.AutoInitialize);
  });
}

ConsentConfiguration ConsentConfiguration::Load() {
  return LoadWith<ConsentConfiguration>([](const SettingsFields &f, ConsentConfiguration &c) {
    f.Read("UMPLoadingTimeout", c.UMPLoadingTimeout, 0, 600);
    ReadEnum(f, "Geography", c.Geography, DebugGeography::Other);
    f.Read("DeviceIds", c.DeviceIds);
  });
}

InternetPanelConfiguration InternetPanelConfiguration::Load() {
  return LoadWith<InternetPanelConfiguration>(
      [](const SettingsFields &f, InternetPanelConfiguration &c) {
        ReadEnum(f, "Visibility", c.Visibility, PanelVisibility::UpdateLoop);
        f.Read("PauseTimeScale", c.PauseTimeScale);
        f.Read("MuteAudioListener", c.MuteAudioListener);
        f.Read("PanelPath", c.PanelPath);
      });
}

AdjustConfiguration AdjustConfiguration::Load() {
  return LoadWith<AdjustConfiguration>([](const SettingsFields &f, AdjustConfiguration &c) {
    f.Read("AppToken", c.AppToken);
    ReadEnum(f, "Environment", c.Environment, AdjustEnvironment::Production);
    ReadEnum(f, "LogLevel", c.LogLevel, AdjustLogLevel::Suppress);
  });
}

AppMetricaConfiguration AppMetricaConfiguration::Load() {
  return LoadWith<AppMetricaConfiguration>([](const SettingsFields &f, AppMetricaConfiguration &c) {
    f.Read("ApiKey", c.ApiKey);
    f.Read("Logs", c.Logs);
    f.Read("CrashReporting", c.CrashReporting);
    f.Read("NativeCrashReporting", c.NativeCrashReporting);
    f.Read("SessionsAutoTracking", c.SessionsAutoTracking);
    f.Read("SessionTimeout", c.SessionTimeout, 0, INT_MAX);
  });
}

} // namespace Monetization::Runtime
