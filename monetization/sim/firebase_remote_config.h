// Stand-in for Firebase Remote Config: defaults handed over, one fetch of the JSON file the run's
// settings name (absent or unreadable: the fetch fails), activation, and values read as text
// with Firebase's own parsers. Callbacks come on the SDK's thread.
#pragma once

#include "monetization/sim/sdk_thread.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Monetization::Runtime::Sim {

enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };
enum class LastFetchStatus { Success, Failure, Pending };

struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::StaticValue;
  // Nothing when the text does not parse as that type.
  std::optional<bool> BooleanValue() const;
  std::optional<std::int64_t> LongValue() const;
  std::optional<double> DoubleValue() const;
};

struct FetchResult {
  bool finished = true;
  LastFetchStatus status = LastFetchStatus::Failure;
  double fetchTime = 0; // real seconds since start-up
  std::map<std::string, std::string> values;
};

class FirebaseRemoteConfig {
public:
  static FirebaseRemoteConfig &DefaultInstance();

  // Main thread. `done` runs on the SDK thread.
  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);
  void FetchAsync(std::function<void(FetchResult)> done);
  // Main thread: the fetched values become the ones GetValue serves.
  void Activate(const FetchResult &fetched);
  ConfigValue GetValue(const std::string &key) const;
  void Reset();

private:
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> active_;
  SdkThread thread_;
};

} // namespace Monetization::Runtime::Sim
