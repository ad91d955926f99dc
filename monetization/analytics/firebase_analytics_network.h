// Firebase analytics: events are cached until the network starts (after consent), then sent in
// order; ad revenue becomes the "ad_impression" event.
#pragma once

#include "monetization/analytics/analytics_networks.h"

#include <functional>
#include <vector>

namespace Monetization::Runtime {

class FirebaseAnalyticsNetwork final : public IInitializableNetwork,
                                       public IEventsNetwork,
                                       public IRevenueNetwork {
public:
  // Set once the dependency check reported "Available"; remote values come from Firebase only
  // then.
  static inline bool DependenciesAvailable = false;

  // `onComplete` runs on the main thread, and only when the dependencies are available.
  static void CheckAndFixDependenciesAsync(std::function<void()> onComplete);

  void Initialize() override;
  bool IsInitialized() const override { return isInitialized_; }
  void SendEvent(std::string_view name) override;
  void SendEvent(std::string_view name, const EventParameters &parameters) override;
  void ReportAdRevenue(const AdRevenueInfo &info) override;

private:
  struct CachedEvent {
    std::string name;
    EventParameters parameters;
  };
  void Send(std::string_view name, const EventParameters &parameters);

  bool isInitialized_ = false;
  EventParameters fbParams = EventParameters::object();
  std::vector<CachedEvent> cacheEvents;
};

} // namespace Monetization::Runtime
