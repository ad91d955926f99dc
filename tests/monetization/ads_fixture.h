// A run of the runtime with the privacy policy accepted (or not), in a simulated world, and the
// ways to read what the ads did: each unit's load requests, each format's results, and watching
// a shown advert to its end.
#pragma once

#include "engine/core/game_object.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/sim/test_advert_overlay.h"
#include "runtime_fixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class AdsManagerTest : public RuntimeTest {
protected:
  // Starts the runtime in the simulated world `settings` and waits until the networks answered
  // their first loads.
  void Start(Monetization::Runtime::Sim::SimSettings settings = {}, bool accepted = true) {
    Monetization::Runtime::Sim::SimSettings::Use(std::move(settings));
    Monetization::Runtime::MonetizationPreferences::PrivacyPolicy.Set(accepted);
    Monetization::Runtime::MonetizationInitializeOnLoad::Activate();
    Monetization::Runtime::MonetizationInitializeOnLoad::Initialize();
    Seconds(5);
  }
  std::vector<nlohmann::json> Requests(std::string_view unit) {
    std::vector<nlohmann::json> found;
    for (auto &record : Records("ad_request"))
      if (record["unit"] == unit) found.push_back(record);
    return found;
  }
  std::vector<std::string> Results(std::string_view format) {
    std::vector<std::string> results;
    for (auto &record : Records("ad"))
      if (record["format"] == format) results.push_back(record["result"]);
    return results;
  }
  // Waits out the advert's countdown and presses its close button.
  void WatchAndClose() {
    Seconds(Monetization::Runtime::Sim::TestAdvertOverlay::kRewardedSeconds + 0.1);
    Press(Monetization::Runtime::Sim::kAdCloseButtonName);
    Seconds(0.1);
  }
};

} // namespace testsupport
