// AppMetrica: activated as soon as it is created; path events nest into JSON, ad revenue goes
// to its revenue report, and dispatched actions that throw are reported to it.
#pragma once

#include "monetization/analytics/analytics_networks.h"

#include <span>
#include <string>

namespace Monetization::Runtime {

class AppMetricaAnalyticsNetwork final : public IEventsNetwork, public IRevenueNetwork {
public:
  AppMetricaAnalyticsNetwork(); // activates AppMetrica with its settings asset

  bool IsInitialized() const { return isInitialized_; }
  // The path "a","b","c" as {"a":{"b":"c"}}; one string as a bare JSON string. An empty path is
  // refused with a log line.
  void SendEvent(std::string_view name, std::span<const std::string> strings);
  void SendEvent(std::string_view name) override;
  void SendEvent(std::string_view name, const EventParameters &parameters) override;
  void ReportAdRevenue(const AdRevenueInfo &info) override;
  static void ReportUnhandledException(std::string_view message);

private:
  bool isInitialized_ = false;
};

} // namespace Monetization::Runtime
