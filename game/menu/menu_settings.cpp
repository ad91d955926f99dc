/*
 * Builds the settings by laying the asset's JSON fields over a default-constructed value, which it
 * returns by value.
 */
#include "game/menu/menu_settings.h"

#include "monetization/facade/settings_fields.h"

namespace game {

MenuSettings MenuSettings::Load() {
  using Monetization::Runtime::SettingsFields;
  MenuSettings settings;
  const auto json = Monetization::Runtime::LoadSettingsObject(kResourcePath);
  if (!json) return settings;
  const SettingsFields fields(*json, kResourcePath);
  fields.Read("PrivacyPolicyLink", settings.PrivacyPolicyLink);
  fields.Read("TermsOfUseLink", settings.TermsOfUseLink);
  fields.Read("PingHost", settings.PingHost.host);
  // The two numbers are the bounds given to the reader; 1 to 65535 is every port number except 0.
  fields.Read("PingPort", settings.PingHost.port, 1, 65535);
  fields.Read("PingTimeoutMs", settings.PingHost.timeoutMs, 1, 10000);
  return settings;
}

} // namespace game
