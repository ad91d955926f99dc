// The menu's settings asset (Configurations/MenuSettings): the legal pages the settings panel
// opens and the host the connection test reaches. A missing asset or field keeps these
// defaults: no page (the button logs and opens nothing) and no host (the test answers false).
#pragma once

#include "engine/platform/reachability_probe.h"

#include <string>
#include <string_view>

namespace game {

struct MenuSettings {
  static constexpr std::string_view kResourcePath = "Configurations/MenuSettings";
  std::string PrivacyPolicyLink;
  std::string TermsOfUseLink;
  engine::ProbeTarget PingHost; // PingHost, PingPort, PingTimeoutMs
  static MenuSettings Load();
};

} // namespace game
