/*
 * Keeps one static set of network lists and loops over the matching list for each request.
 * CreateNetworks has to fill the lists first: until then, and after Clear, the loops run over
 * nothing and events and revenue reach no network. Initialize then starts the networks that need a
 * separate start.
 */
#include "monetization/analytics/analytics_manager.h"

#include "monetization/analytics/adjust_analytics_network.h"
#include "monetization/analytics/appmetrica_analytics_network.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/analytics/firebase_taichi_campaign.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/message.h"

namespace Monetization::Runtime {

AnalyticsManager::NetworkLists &AnalyticsManager::Lists() {
  static NetworkLists lists;
  return lists;
}

void AnalyticsManager::CreateNetworks() {
  auto &lists = Lists();
  // `owned` doubles as the "already created" mark; Clear empties it, so networks can be created
  // anew afterwards.
  if (!lists.owned.empty()) return;
  auto firebase = std::make_shared<FirebaseAnalyticsNetwork>();
  auto appMetrica = std::make_shared<AppMetricaAnalyticsNetwork>();
  auto adjust = std::make_shared<AdjustAnalyticsNetwork>();
  auto campaign = std::make_shared<FirebaseTaichiCampaign>();
  lists.InitializableNetworks = {firebase.get(), adjust.get()};
  lists.EventsNetworks = {appMetrica.get(), firebase.get()};
  // These raw pointers only borrow the objects that `owned` keeps alive. The list order is the
  // call order.
  lists.RevenueNetworks = {firebase.get(), campaign.get(), adjust.get(), appMetrica.get()};
  lists.MarketingNetworks = {firebase.get(), appMetrica.get()};
  // A shared_ptr<void> made from a typed one keeps the typed deleter, so each network is destroyed
  // correctly.
  lists.owned = {firebase, appMetrica, adjust, campaign};
  ThreadDispatcher::Instance().SetExceptionReporter(
      AppMetricaAnalyticsNetwork::ReportUnhandledException);
}

void AnalyticsManager::Initialize() {
  Message::Log(Tag::SDK, "Initializing Analytics Manager...");
  for (IInitializableNetwork *network : Lists().InitializableNetworks) network->Initialize();
}

void AnalyticsManager::SendEvent(std::string_view eventName, const EventParameters &parameters) {
  for (IEventsNetwork *network : Lists().EventsNetworks) {
    // A default-constructed JSON value is null, not an object, and so takes the name-only
    // overload.
    if (parameters.is_object())
      network->SendEvent(eventName, parameters);
    else
      network->SendEvent(eventName);
  }
}

void AnalyticsManager::SendAppMetricaEvent(std::string_view eventName,
                                           std::span<const std::string> path) {
  for (IEventsNetwork *network : Lists().EventsNetworks) {
    // The path overload is not part of IEventsNetwork, so the concrete class has to be found
    // first.
    if (auto *appMetrica = dynamic_cast<AppMetricaAnalyticsNetwork *>(network)) {
      appMetrica->SendEvent(eventName, path);
      return;
    }
  }
}

void AnalyticsManager::ReportAdRevenue(const AdRevenueInfo &info) {
  for (IRevenueNetwork *network : Lists().RevenueNetworks) network->ReportAdRevenue(info);
  // Raised after the networks have been called, once per report.
  OnAdRevenuePaidEvent.Raise(info);
}

void AnalyticsManager::Clear() {
  auto &lists = Lists();
  // The borrowed pointers go before their owners, so no list is left pointing at a destroyed
  // network.
  lists.InitializableNetworks.clear();
  lists.EventsNetworks.clear();
  lists.RevenueNetworks.clear();
  lists.MarketingNetworks.clear();
  lists.owned.clear();
  ThreadDispatcher::Instance().SetExceptionReporter({});
}

} // namespace Monetization::Runtime
