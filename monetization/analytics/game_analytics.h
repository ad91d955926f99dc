// Design and progression events, as the game reports them to GameAnalytics.
#pragma once

#include <string_view>

namespace Monetization::Runtime {

enum class ProgressionStatus { Start, Complete };

class GameAnalytics {
public:
  // A colon-separated path such as "Lv3:DressUp:Next".
  static void NewDesignEvent(std::string_view eventName);
  static void NewProgressionEvent(ProgressionStatus status, std::string_view progression);
};

} // namespace Monetization::Runtime
