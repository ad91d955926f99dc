/*
 * Turns JSON settings assets into plain structs. A Load starts from the struct's in-class defaults
 * and overwrites fields through SettingsFields, so a missing asset gives back the defaults. The
 * flat assets go through LoadWith; the advert units open their asset directly, because they also
 * need the raw JSON for the nested networks and unit lists. Nothing is kept here between calls, so
 * a second Load asks for the asset again.
 */
#include "monetization/facade/configurations.h"

#include "monetization/facade/settings_fields.h"
#include "monetization/runtime/message.h"

#include <climits>

namespace Monetization::Runtime {

namespace {
// Runs `read` over the asset's fields when the asset is there.
template <class Config, class Read> Config LoadWith(Read read) {
  // The default-built value is also the answer when there is no asset, since `read` is then
  // skipped.
  Config config;
  if (const auto json = LoadSettingsObject(Config::kResourcePath))
    read(SettingsFields(*json, Config::kResourcePath), config);
  return config;
}

// Reads an enum by way of an int, with 0 to `last` as the accepted range. This holds only while
// the enumerators run from 0 without gaps and `last` is the highest: for Geography that is 0 to 2.
// An enumerator added at the end needs the caller's `last` moved too.
template <class Enum>
void ReadEnum(const SettingsFields &fields, std::string_view key, Enum &field, Enum last) {
  // Seeded with the present value, so a key that Read leaves alone casts back to the same
  // enumerator.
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
    // With INT_MAX as the upper bound, only negative timeouts fall outside the range.
    f.Read("SessionTimeout", c.SessionTimeout, 0, INT_MAX);
  });
}

} // namespace Monetization::Runtime

namespace Monetization::Runtime {

namespace {
// A missing or non-object network gives an empty AdNetworkInfo. One with an AppKey but no unit
// array keeps the key and has no units.
AdNetworkInfo ReadNetwork(const nlohmann::json &config, const char *key) {
  AdNetworkInfo info;
  const auto it = config.find(key);
  if (it == config.end() || !it->is_object()) return info;
  SettingsFields(*it, AdUnitsConfiguration::kResourcePath).Read("AppKey", info.AppKey);
  const auto units = it->find("AdUnitsInfo");
  if (units == it->end() || !units->is_array()) return info;
  for (const auto &unit : *units) {
    // An entry that is not an object gets end() for both iterators, so the test below stops before
    // either is dereferenced.
    const auto type = unit.is_object() ? unit.find("AdType") : unit.end();
    const auto id = unit.is_object() ? unit.find("AdUnitId") : unit.end();
    // The order matters: presence comes before the type check, and the type check before
    // get<int>(), which throws on text. An AdType of 5 passes, 6 is logged and skipped, and the
    // rest of the list is still read.
    if (type == unit.end() || id == unit.end() || !type->is_number_integer() ||
        type->get<int>() < 0 || type->get<int>() > static_cast<int>(AdFormat::CollapsibleBanner) ||
        !id->is_string()) {
      Message::LogWarning(Tag::SDK, std::string(AdUnitsConfiguration::kResourcePath) + ": a " +
                                        key + " unit needs AdType 0 to 5 and a text AdUnitId");
      continue;
    }
    info.AdUnitsInfo.push_back({static_cast<AdFormat>(type->get<int>()), id->get<std::string>()});
  }
  return info;
}
} // namespace

// Takes the first match in asset order, so with two Banner units the later one is never returned
// from here.
std::optional<AdUnitInfo> AdNetworkInfo::TryGetAdUnitInfo(AdFormat type) const {
  for (const AdUnitInfo &unit : AdUnitsInfo)
    if (unit.AdType == type) return unit;
  return std::nullopt;
}

AdUnitsConfiguration AdUnitsConfiguration::Load() {
  AdUnitsConfiguration config;
  const auto json = LoadSettingsObject(kResourcePath);
  if (!json) return config;
  SettingsFields fields(*json, kResourcePath);
  fields.Read("ShowAppopenOnLoad", config.ShowAppopenOnLoad);
  fields.Read("TestAds", config.TestAds);
  // Without a BannerSettings object the size stays Adaptive and both positions stay Bottom.
  if (const auto banners = json->find("BannerSettings");
      banners != json->end() && banners->is_object()) {
    const SettingsFields bannerFields(*banners, kResourcePath);
    ReadEnum(bannerFields, "bannerSize", config.bannerSettings.bannerSize,
             BannerSize::Simple_320x50);
    ReadEnum(bannerFields, "BannerPosition", config.bannerSettings.bannerPosition,
             BannerPosition::Center);
    // The rectangle has a wider range than the banner: 7 is CenterLeft here but is past the end of
    // BannerPosition, which stops at 6.
    ReadEnum(bannerFields, "MrecPosition", config.bannerSettings.mrecPosition,
             MRecPosition::CenterRight);
  }
  // All three networks are loaded whatever TestAds says; choosing between Admob and AdmobTest is
  // left to the user of the struct.
  config.Applovin = ReadNetwork(*json, "Applovin");
  config.Admob = ReadNetwork(*json, "Admob");
  config.AdmobTest = ReadNetwork(*json, "AdmobTest");
  return config;
}

} // namespace Monetization::Runtime
