// Stand-in for Firebase's app and analytics: the dependency check (answered on the SDK's
// thread, as the run's settings say), collection, consent and logged events.
#pragma once

#include "monetization/sim/sdk_thread.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Monetization::Runtime::Sim {

enum class DependencyStatus { Available, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);

enum class ConsentStatus { Granted, Denied };

struct FirebaseConsent {
  ConsentStatus analyticsStorage, adStorage, adUserData, adPersonalization;
};

class FirebaseSim {
public:
  static FirebaseSim &Instance();
  // `done` runs on the SDK thread.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // Main thread.
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetConsent(const FirebaseConsent &consent);
  // `parameters` is an object of numbers and texts (empty: the name alone).
  void LogEvent(std::string_view name, const nlohmann::json &parameters);

private:
  bool collecting_ = false;
  SdkThread thread_;
};

} // namespace Monetization::Runtime::Sim
