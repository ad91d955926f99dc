// The remote configuration service: a table of defaults handed to Firebase Remote Config, one
// fetch per run, and typed reads that fall back from the fetched value to the default to the
// type's own default, each step logged.
#pragma once

#include "engine/event/event.h"
#include "monetization/analytics/remote_value.h"
#include "monetization/sim/firebase_remote_config.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Monetization::Runtime {

class BaseRemoteConfigService {
public:
  virtual ~BaseRemoteConfigService() = default;
  engine::Event<> OnFetchComplete;
  engine::Event<bool, std::string> OnFetchCompleteWithSuccess; // success, message
  virtual void Initialize() = 0;
  virtual void AddOrUpdateValue(std::string_view key, BoxedValue value) = 0;
};

// Held by a shared pointer: a fetch answered after the service was replaced reaches nobody.
class FirebaseRemoteConfigService final
    : public BaseRemoteConfigService,
      public std::enable_shared_from_this<FirebaseRemoteConfigService> {
public:
  // Main thread. Hands the defaults over, then fetches once; the result arrives through the
  // dispatcher as the two events.
  void Initialize() override;
  void AddOrUpdateValue(std::string_view key, BoxedValue value) override;
  // T is bool, int, std::int64_t, float, double or std::string.
  template <class T> RemoteValueRecord<T> GetRemoteValue(std::string_view key) const;
  std::size_t defaultsCount() const { return defaults.size(); }

private:
  void OnFetched(const Sim::FetchResult &result);

  std::map<std::string, BoxedValue, std::less<>> defaults;
};

} // namespace Monetization::Runtime
