// The revenue campaign: advert revenue is summed across launches and, past a revenue threshold
// or an impression count, reported to Firebase as conversion events.
#pragma once

#include "monetization/analytics/analytics_networks.h"

namespace Monetization::Runtime {

// The game's remote settings: the revenue threshold (USD) and the impressions per report.
struct TaichiThresholds {
  float TaichiMaxValue = 0.14f;
  int Taichi2AdCount = 10;
};

class FirebaseTaichiCampaign final : public IRevenueNetwork {
public:
  static inline TaichiThresholds thresholds{};

  // Ignored until the Firebase network reports started.
  void ReportAdRevenue(const AdRevenueInfo &info) override;

private:
  bool firebaseInitialized = false;
};

} // namespace Monetization::Runtime
