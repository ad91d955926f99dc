/*
 * Reads the switches from JSON and writes them back. The asset and the remote text go through the
 * same field-by-field read, so each source lays over the one before: member defaults, then the
 * asset in Load, then the text given to Overwrite. The key strings in the read and in ToJson must
 * match, or a written object would not read back.
 */
#include "monetization/analytics/remote_configuration.h"

#include "engine/io/json.h"
#include "monetization/facade/settings_fields.h"
#include "monetization/runtime/message.h"

#include <climits>

namespace Monetization::Runtime {

namespace {
void Read(const SettingsFields &fields, RemoteConfiguration &c) {
  fields.Read("ShowInternetPopup", c.ShowInternetPopup);
  fields.Read("UseAdmobCollapsible", c.UseAdmobCollapsible);
  fields.Read("DelayInterstitialOnRewardedAd", c.DelayInterstitialOnRewardedAd);
  fields.Read("DisableMaxOn2GBDevices", c.DisableMaxOn2GBDevices);
  // A delay of -5 falls outside the range, so the field keeps what it had: 10 if nothing set it
  // before.
  fields.Read("NextInterstitialDelay", c.NextInterstitialDelay, 0, INT_MAX);
}
} // namespace

RemoteConfiguration RemoteConfiguration::Load() {
  RemoteConfiguration config;
  if (const auto json = LoadSettingsObject(kResourcePath))
    Read(SettingsFields(*json, kResourcePath), config);
  return config;
}

std::string RemoteConfiguration::ToJson() const {
  return nlohmann::json{{"ShowInternetPopup", ShowInternetPopup},
                        {"UseAdmobCollapsible", UseAdmobCollapsible},
                        {"DelayInterstitialOnRewardedAd", DelayInterstitialOnRewardedAd},
                        {"DisableMaxOn2GBDevices", DisableMaxOn2GBDevices},
                        {"NextInterstitialDelay", NextInterstitialDelay}}
      .dump();
}

void RemoteConfiguration::Overwrite(std::string_view json, std::string_view context) {
  std::string error;
  const auto parsed = engine::ParseJson(json, &error);
  // Tested before any field is read, so a bad text changes nothing. An array such as [1] parses
  // but is turned away too.
  if (!parsed || !parsed->is_object()) {
    Message::LogError(Tag::Firebase,
                      std::string(context) + " is not a JSON object; the defaults stay " + error);
    return;
  }
  Read(SettingsFields(*parsed, context), *this);
}

} // namespace Monetization::Runtime
