/*
 * Answers the dependency check from the run's settings and writes consent and events as delivery
 * records. Events pass only while collection is enabled, so `SetAnalyticsCollectionEnabled(true)`
 * has to come before the first `LogEvent`. Consent is recorded whether or not collection is on.
 */
#include "monetization/sim/firebase_sim.h"

#include "monetization/sim/analytics_record.h"
#include "monetization/sim/sim_settings.h"

namespace Monetization::Runtime::Sim {

namespace {
const char *Name(ConsentStatus status) {
  return status == ConsentStatus::Granted ? "Granted" : "Denied";
}
} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

FirebaseSim &FirebaseSim::Instance() {
  static FirebaseSim firebase;
  return firebase;
}

void FirebaseSim::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // Read on the calling thread and captured by value, so the SDK thread does not touch the
  // settings.
  const auto status = SimSettings::Current().FirebaseAvailable ? DependencyStatus::Available
                                                               : DependencyStatus::UnavailableOther;
  thread_.Post([status, done = std::move(done)] { done(status); });
}

void FirebaseSim::SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }

void FirebaseSim::SetConsent(const FirebaseConsent &consent) {
  RecordDelivery("Firebase", "consent",
                 {{"analytics_storage", Name(consent.analyticsStorage)},
                  {"ad_storage", Name(consent.adStorage)},
                  {"ad_user_data", Name(consent.adUserData)},
                  {"ad_personalization", Name(consent.adPersonalization)}});
}

void FirebaseSim::LogEvent(std::string_view name, const nlohmann::json &parameters) {
  // Collection starts off, and an event logged meanwhile is dropped, not kept for later.
  if (!collecting_) return;
  nlohmann::json fields{{"name", name}};
  // An event without parameters gets no `parameters` key, rather than an empty object.
  if (!parameters.empty()) fields["parameters"] = parameters;
  RecordDelivery("Firebase", "event", std::move(fields));
}

} // namespace Monetization::Runtime::Sim
