/*
 * Answers whether the internet can be reached, sharing one probe among all callers that ask while
 * it runs. A quick availability check comes first and can answer no without probing.
 */
#include "game/menu/internet_connection_checker.h"

#include "engine/core/log.h"
#include "engine/platform/wifi_settings.h"
#include "game/menu/menu_settings.h"
#include "monetization/internet/internet_availability.h"

#include <utility>

namespace game {

void InternetConnectionChecker::Awake() {
  instance = this;
  pingHost = MenuSettings::Load().PingHost;
}

void InternetConnectionChecker::IsInternetAvailable(std::function<void(bool)> answer) {
  waiting_.push_back(std::move(answer));
  if (waiting_.size() > 1) return; // a probe is on its way
  if (!Monetization::Runtime::InternetAvailability::InternetAvailable()) {
    Answer(false);
    return;
  }
  // The checker may be gone when the probe ends, so the reply goes through a reference that is
  // tested first.
  engine::Ref<InternetConnectionChecker> self = this;
  probe_.Run([target = pingHost] { return engine::ReachabilityProbe::Reach(target); },
             [self](bool reached) {
               if (InternetConnectionChecker *checker = self.get()) checker->Answer(reached);
             });
}

void InternetConnectionChecker::Answer(bool reachable) {
  engine::Log::Message(reachable ? "Ping successful" : "Ping failed");
  if (!reachable)
    if (engine::GameObject *panel = noInternetPanel.get()) panel->SetActive(true);
  // The list is emptied before the calls, so a callback that asks again starts a new probe and
  // does not disturb this loop.
  for (auto &answer : std::exchange(waiting_, {}))
    if (answer) answer(reachable);
}

void InternetConnectionChecker::OpenWifiSettings() {
  if (engine::GameObject *panel = noInternetPanel.get()) panel->SetActive(false);
  engine::WifiSettings::Open();
}

} // namespace game
