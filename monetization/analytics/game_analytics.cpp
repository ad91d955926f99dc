/*
 * Turns design and progression calls into delivery records under the "GameAnalytics" name, keeping
 * no state.
 */
#include "monetization/analytics/game_analytics.h"

#include "monetization/sim/analytics_record.h"

namespace Monetization::Runtime {

void GameAnalytics::NewDesignEvent(std::string_view eventName) {
  Sim::RecordDelivery("GameAnalytics", "design", {{"name", eventName}});
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
  // Any status other than Start is recorded as "complete".
  Sim::RecordDelivery("GameAnalytics", "progression",
                      {{"status", status == ProgressionStatus::Start ? "start" : "complete"},
                       {"name", progression}});
}

} // namespace Monetization::Runtime
