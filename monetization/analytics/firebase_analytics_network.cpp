/*
 * Checks Firebase's dependencies, starts analytics collection and turns events into flat parameter
 * lists. The dependency check must report success before Initialize has any effect. Until then
 * SendEvent stores events, and Initialize replays them through Send, the same path later events
 * take. Ad revenue goes straight to Firebase and is not stored.
 */
#include "monetization/analytics/firebase_analytics_network.h"

#include "monetization/consent/consent_manager.h"
#include "monetization/consent/firebase_consent_settings.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/firebase_sim.h"

namespace Monetization::Runtime {

namespace {
constexpr std::string_view kAdImpression = "ad_impression";
}

void FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(std::function<void()> onComplete) {
  // Cleared first, so a repeated check closes the gate again until the new result arrives.
  DependenciesAvailable = false;
  Message::Log(Tag::Firebase, "CheckAndFixDependenciesAsync");
  Sim::FirebaseSim::Instance().CheckAndFixDependenciesAsync(
      [onComplete = std::move(onComplete)](Sim::DependencyStatus status) {
        // The flag is changed and `onComplete` run inside a dispatched action, which holds its own
        // copies because the outer callback may have ended by then.
        ThreadDispatcher::Enqueue([status, onComplete] {
          Message::Log(Tag::Firebase,
                       "DependencyStatus: " + std::string(Sim::DependencyStatusName(status)));
          // With another status the flag stays false and `onComplete` is not called, so whatever
          // it would start stays unstarted.
          if (status != Sim::DependencyStatus::Available) return;
          DependenciesAvailable = true;
          if (onComplete) onComplete();
        });
      });
}

void FirebaseAnalyticsNetwork::Initialize() {
  // Returning early changes nothing, so the call can be repeated once the dependencies are
  // available.
  if (!DependenciesAvailable || isInitialized_) return;
  // From here on SendEvent passes events on instead of caching them.
  isInitialized_ = true;
  Sim::FirebaseSim::Instance().SetAnalyticsCollectionEnabled(true);
  ConsentManager::AddAndUpdateConsentService(std::make_shared<FirebaseConsentSettings>());
  Message::Log(Tag::Firebase, "Analytics collection enabled");
  for (const auto &event : cacheEvents) {
    Message::Log(Tag::Firebase, "Sending cached event '" + event.name + "'");
    Send(event.name, event.parameters);
  }
  // Never needed again this run.
  std::vector<CachedEvent>().swap(cacheEvents);
}

void FirebaseAnalyticsNetwork::SendEvent(std::string_view name) {
  SendEvent(name, EventParameters::object());
}

void FirebaseAnalyticsNetwork::SendEvent(std::string_view name, const EventParameters &parameters) {
  // Tested before the cache, so an event of this name is not stored for later either.
  if (name == kAdImpression) return; // only ReportAdRevenue sends it
  if (!isInitialized_) {
    // The name is copied into a string because the view may not outlive this call.
    cacheEvents.push_back({std::string(name), parameters});
    Message::Log(Tag::Firebase, "Cached event '" + std::string(name) + "'");
    return;
  }
  Send(name, parameters);
}

void FirebaseAnalyticsNetwork::Send(std::string_view name, const EventParameters &parameters) {
  // The member is reused between events; without clearing, keys of the previous event would be
  // sent again.
  fbParams.clear();
  if (parameters.is_object()) {
    for (const auto &[key, value] : parameters.items()) {
      // The integer test comes first because is_number() is also true for integers: 3 stays a
      // 64-bit integer, while 0.5 goes as a double.
      if (value.is_number_integer())
        fbParams[key] = value.get<std::int64_t>();
      else if (value.is_number())
        fbParams[key] = value.get<double>();
      else if (value.is_string())
        fbParams[key] = value;
      else if (value.is_boolean())
        fbParams[key] = value.get<bool>() ? "True" : "False";
      else
        Message::LogWarning(Tag::Firebase,
                            "Parameter '" + key +
                                "' is a dictionary, and will be ignored. See Firebase error "
                                "code 21: nested parameters are not supported.");
    }
  }
  // Sent even if parameters were skipped above; a value that is not an object gives an event
  // without parameters.
  Sim::FirebaseSim::Instance().LogEvent(name, fbParams);
}

void FirebaseAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo &info) {
  if (!isInitialized_) return;
  // Calls LogEvent directly, since SendEvent drops this name.
  Sim::FirebaseSim::Instance().LogEvent(kAdImpression, {{"ad_platform", info.Platform},
                                                        {"ad_source", info.AdSource},
                                                        {"ad_unit_name", info.AdUnitName},
                                                        {"ad_format", AdFormatName(info.Format)},
                                                        {"value", info.Revenue},
                                                        {"currency", info.Currency},
                                                        {"ad_placement", info.AdPlacement}});
}

} // namespace Monetization::Runtime
