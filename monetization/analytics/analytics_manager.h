// The analytics manager: fans events and advert revenue out to the analytics services. Its four
// lists are filled once per run, before the first scene; the services start after consent.
#pragma once

#include "engine/event/event.h"
#include "monetization/analytics/analytics_networks.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Monetization::Runtime {

class AppMetricaAnalyticsNetwork;

class AnalyticsManager {
public:
  static inline engine::Event<const AdRevenueInfo &> OnAdRevenuePaidEvent;

  // Creates Firebase, AppMetrica (activated at once), Adjust and the revenue campaign and fills
  // the lists; a second call does nothing.
  static void CreateNetworks();
  // Starts every initializable network in order (each refuses a second start).
  static void Initialize();
  // To every events network; by name alone when `parameters` is not an object.
  static void SendEvent(std::string_view eventName, const EventParameters &parameters);
  // The facade's path events: to AppMetrica only.
  static void SendAppMetricaEvent(std::string_view eventName, std::span<const std::string> path);
  static void ReportAdRevenue(const AdRevenueInfo &info);
  template <class Network> static bool IsNetworkInitialized() {
    for (IInitializableNetwork *network : Lists().InitializableNetworks)
      if (dynamic_cast<Network *>(network)) return network->IsInitialized();
    return false;
  }
  // Empties the lists (the runtime object is gone, or a new run in the same process).
  static void Clear();

  struct NetworkLists {
    std::vector<IInitializableNetwork *> InitializableNetworks; // Firebase, Adjust
    std::vector<IEventsNetwork *> EventsNetworks;               // AppMetrica, Firebase
    std::vector<IRevenueNetwork *> RevenueNetworks;  // Firebase, campaign, Adjust, AppMetrica
    std::vector<IEventsNetwork *> MarketingNetworks; // Firebase, AppMetrica
    std::vector<std::shared_ptr<void>> owned;
  };
  static NetworkLists &Lists();
};

} // namespace Monetization::Runtime
