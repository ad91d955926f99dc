// Adjust: started with its token after consent; ad revenue as Adjust revenue records.
#pragma once

#include "monetization/analytics/analytics_networks.h"

namespace Monetization::Runtime {

class AdjustAnalyticsNetwork final : public IInitializableNetwork, public IRevenueNetwork {
public:
  void Initialize() override;
  bool IsInitialized() const override { return isInitialized_; }
  void ReportAdRevenue(const AdRevenueInfo &info) override;

private:
  bool isInitialized_ = false;
};

} // namespace Monetization::Runtime
