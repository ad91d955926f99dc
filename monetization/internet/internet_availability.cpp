/*
 * Turns the platform's reachability flag into a yes-or-no answer and a polling wait that re-queues
 * itself through the delayed actions.
 */
#include "monetization/internet/internet_availability.h"

#include "engine/platform/app_lifecycle.h"
#include "monetization/runtime/delayed_action_manager.h"

namespace Monetization::Runtime {

namespace {
constexpr float kRetrySeconds = 2.0f;
}

bool InternetAvailability::InternetAvailable() { return engine::AppLifecycle::networkReachable(); }

void InternetAvailability::WaitForInternet(std::function<void()> then) {
  if (InternetAvailable()) {
    then();
    return;
  }
  // Left unnamed, so repeated tries write no log lines.
  DelayedActionManager::Add([then = std::move(then)] { WaitForInternet(then); }, kRetrySeconds);
}

} // namespace Monetization::Runtime
