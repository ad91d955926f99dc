#include "monetization/analytics/game_analytics.h"

#include "monetization/analytics/analytics_log.h"

namespace Monetization::Runtime {

void GameAnalytics::NewDesignEvent(std::string_view eventName) {
  AnalyticsLog::Append("design", {{"name", eventName}});
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
  AnalyticsLog::Append("progression",
                       {{"status", status == ProgressionStatus::Start ? "start" : "complete"},
                        {"name", progression}});
}

} // namespace Monetization::Runtime
