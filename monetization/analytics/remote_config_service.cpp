// Index: boxed values · conversions · the service
#include "monetization/analytics/remote_config_service.h"

#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/firebase_remote_config.h"

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>

namespace Monetization::Runtime {

namespace {

using Sim::ConfigValue;
using Sim::FirebaseRemoteConfig;

// --- Boxed values

std::string NumberText(double value) {
  // 15 significant digits hide binary rounding: 0.1 prints as "0.1", not "0.10000000000000001".
  std::ostringstream text;
  text.precision(15);
  text << value;
  return text.str();
}

// bool needs its own branch, since std::to_string would turn it into "1" or "0".
template <class T> std::string ValueText(const T &value) {
  if constexpr (std::is_same_v<T, bool>)
    return value ? "True" : "False";
  else if constexpr (std::is_same_v<T, std::string>)
    return value;
  else if constexpr (std::is_floating_point_v<T>)
    return NumberText(value);
  else
    return std::to_string(value);
}

// The text Firebase keeps for a default.
std::string DefaultText(const BoxedValue &value) {
  // Only booleans differ from ValueText: lower case here, "True" and "False" there.
  return std::visit(
      [](const auto &v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>)
          return v ? "true" : "false";
        else
          return ValueText(v);
      },
      value);
}

// --- Conversions: nothing when the value does not fit T (a wrong type, out of range).

template <class T> std::optional<T> FromLong(std::int64_t value) {
  // Only int is narrower than the 64-bit source, so only it needs the range test: 3000000000 gives
  // nothing for int but is kept for std::int64_t.
  if constexpr (std::is_same_v<T, int>) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return std::nullopt;
  }
  return static_cast<T>(value);
}

template <class T> std::optional<T> FromDouble(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if constexpr (std::is_same_v<T, float>) {
    // Tested before the cast, because converting a double outside float's range is undefined
    // behaviour. 1e39 gives nothing; 1e38 fits.
    if (std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  }
  return static_cast<T>(value);
}

// Read as Firebase reads for T: a boolean, a 64-bit integer, a double or text.
template <class T> std::optional<T> FromConfig(const ConfigValue &value) {
  // bool must be matched before the integral branch, because std::is_integral_v<bool> is true.
  if constexpr (std::is_same_v<T, bool>)
    return value.BooleanValue();
  else if constexpr (std::is_same_v<T, std::string>)
    return value.text;
  else if constexpr (std::is_integral_v<T>) {
    const auto number = value.LongValue();
    // Two steps that can each fail: the text must read as a 64-bit integer, and that integer must
    // fit T.
    return number ? FromLong<T>(*number) : std::nullopt;
  } else {
    const auto number = value.DoubleValue();
    return number ? FromDouble<T>(*number) : std::nullopt;
  }
}

template <class T> std::optional<T> FromBoxed(const BoxedValue &boxed) {
  // T is the type asked for and V the type stored. The order of the branches matters: text is
  // settled first, then booleans, so the numeric branches below see only numbers.
  return std::visit(
      [](const auto &v) -> std::optional<T> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
          return DefaultText(v);
        else if constexpr (std::is_same_v<V, std::string>) {
          // A text default goes through the same conversion as a fetched value, so the same text
          // gives the same result from either source.
          return FromConfig<T>(ConfigValue{v, Sim::ValueSource::DefaultValue});
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<V, bool>) {
          // Booleans and numbers do not convert into each other: a default of true read as int
          // gives nothing, and so does 1 read as bool.
          if constexpr (std::is_same_v<T, V>) return v;
          return std::nullopt;
        } else if constexpr (std::is_integral_v<T> && std::is_integral_v<V>) {
          return FromLong<T>(v);
        } else if constexpr (std::is_integral_v<T>) {
          // Range first: casting a double beyond 64 bits (1e300) is undefined behaviour. 2^63 is
          // exact as a double; anything at or above it does not fit.
          constexpr double kTwoTo63 = 9223372036854775808.0;
          // Only whole numbers pass: 3.0 becomes 3, while 2.5 gives nothing. NaN fails the first
          // test because it is unequal to itself, and infinity fails the range test.
          if (v != std::trunc(v) || !(v >= -kTwoTo63 && v < kTwoTo63)) return std::nullopt;
          // The value now fits 64 bits; FromLong still checks it against int.
          return FromLong<T>(static_cast<std::int64_t>(v));
        } else {
          // T is float or double here. A 64-bit integer beyond 2^53 may be rounded on its way to
          // double.
          return FromDouble<T>(static_cast<double>(v));
        }
      },
      boxed);
}

std::string_view SourceName(FetchSource source) {
  switch (source) {
  case FetchSource::StaticValue: return "StaticValue";
  case FetchSource::RemoteValue: return "RemoteValue";
  case FetchSource::DefaultValue: return "DefaultValue";
  }
  // Reached only by a value outside the enum, as the casts in GetRemoteValue could produce.
  return "StaticValue";
}

template <class T>
void LogValue(std::string_view which, std::string_view key, const RemoteValueRecord<T> &value) {
  Message::Log(Tag::Firebase, std::string(which) + " RemoteValue of key '" + std::string(key) +
                                  "' is '" + ValueText(value.Value) + "' with source '" +
                                  std::string(SourceName(value.Source)) + "'");
}

} // namespace

// Uses the logging form, so a boolean reads "True" here but "true" in the defaults handed to
// Firebase.
std::string BoxedText(const BoxedValue &value) {
  return std::visit([](const auto &v) { return ValueText(v); }, value);
}

// --- The service

void FirebaseRemoteConfigService::AddOrUpdateValue(std::string_view key, BoxedValue value) {
  if (const auto it = defaults.find(key); it != defaults.end()) {
    // The last registration of a key wins, and its type may differ from the earlier one.
    it->second = std::move(value);
    Message::LogWarning(Tag::Firebase, "RemoteKey Updated : " + std::string(key));
  } else {
    defaults.emplace(std::string(key), std::move(value));
    Message::Log(Tag::Firebase, "RemoteKey Added : " + std::string(key));
  }
  Message::Log(Tag::Firebase, "defaults length " + std::to_string(defaults.size()));
}

// Runs as a chain: hand over the defaults, hop to the dispatcher, fetch, hop again, then
// OnFetched. It returns before the result has been handled.
void FirebaseRemoteConfigService::Initialize() {
  Message::Log(Tag::Firebase, "Enabling firebase RemoteConfig");
  std::map<std::string, std::string> texts;
  // A snapshot: a default registered later is not in the set given to Firebase, though
  // GetRemoteValue still finds it in `defaults`.
  for (const auto &[key, value] : defaults) texts.emplace(key, DefaultText(value));
  auto &firebase = FirebaseRemoteConfig::DefaultInstance();
  // Weak, so a pending callback doesn't keep a replaced service alive. The service must be owned
  // by a shared_ptr, or this pointer is empty and the chain stops at the first check.
  std::weak_ptr<FirebaseRemoteConfigService> self = weak_from_this();
  firebase.SetDefaultsAsync(std::move(texts), [self] {
    ThreadDispatcher::Enqueue([self] {
      // If the service went away in the meantime, no fetch is started.
      if (self.expired()) return;
      Message::Log(Tag::Firebase, "RemoteConfig Fetching remote data...");
      FirebaseRemoteConfig::DefaultInstance().FetchAsync([self](Sim::FetchResult result) {
        ThreadDispatcher::Enqueue([self, result = std::move(result)] {
          // The locked pointer keeps the service alive through OnFetched, even if a listener
          // replaces it while the events are being raised.
          if (const auto service = self.lock()) service->OnFetched(result);
        });
      });
    });
  });
}

void FirebaseRemoteConfigService::OnFetched(const Sim::FetchResult &result) {
  // Every path through this method raises OnFetchCompleteWithSuccess once, so its listeners hear
  // of failures too. OnFetchComplete is raised on success only.
  if (!result.finished) {
    const std::string text = "RemoteConfig Retrieval hasn't finished.";
    Message::LogError(Tag::Firebase, text);
    OnFetchCompleteWithSuccess.Raise(false, text);
    return;
  }
  if (result.status != Sim::LastFetchStatus::Success) {
    const std::string text =
        "RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure";
    // A warning: offline, the defaults serving is the expected case, not a fault.
    Message::LogWarning(Tag::Firebase, text);
    OnFetchCompleteWithSuccess.Raise(false, text);
    return;
  }
  // Activated before the events are raised, so a listener that reads values at once gets the
  // fetched ones.
  FirebaseRemoteConfig::DefaultInstance().Activate(result);
  const std::string text = "RemoteConfig data loaded and ready for use. Last fetch time " +
                           NumberText(result.fetchTime) + ".";
  Message::Log(Tag::Firebase, text);
  OnFetchComplete.Raise();
  OnFetchCompleteWithSuccess.Raise(true, text);
}

// Asks Firebase first, then the registered defaults, and otherwise returns the record as
// constructed. A value that does not convert to T counts as no answer, so the search goes on. The
// "1st", "2nd" and "3rd" in the log tell which step answered.
template <class T>
RemoteValueRecord<T> FirebaseRemoteConfigService::GetRemoteValue(std::string_view key) const {
  RemoteValueRecord<T> value;
  // Until the dependency check has succeeded, only the registered defaults are asked.
  if (FirebaseAnalyticsNetwork::DependenciesAvailable) {
    const ConfigValue config = FirebaseRemoteConfig::DefaultInstance().GetValue(std::string(key));
    // A static value means Firebase knows nothing of the key: the defaults below answer.
    if (config.source != Sim::ValueSource::StaticValue) {
      if (const auto converted = FromConfig<T>(config)) {
        // The cast relies on both enums giving their matching members the same numeric values; a
        // change to one must be made in the other.
        value = {*converted, static_cast<FetchSource>(config.source)};
        LogValue("1st", key, value);
        return value;
      }
      // Logged but not final: if the fetched text is no integer and the registered default is 5,
      // an int read still returns 5.
      Message::LogError(Tag::Firebase, "1st RemoteValue of key '" + std::string(key) + "' failed!");
      Message::LogError(Tag::Firebase, "'" + config.text + "' is not a value of the asked type");
    }
  }
  if (const auto it = defaults.find(key); it != defaults.end()) {
    if (const auto converted = FromBoxed<T>(it->second)) {
      // Marked DefaultValue, the same source as a default that Firebase itself returned; only the
      // log tells the two apart.
      value = {*converted, FetchSource::DefaultValue};
      LogValue("2nd", key, value);
      return value;
    }
    Message::LogError(Tag::Firebase, "the default of key '" + std::string(key) +
                                         "' is not a value of the asked type");
  }
  LogValue("3rd", key, value);
  return value;
}

// The template's body is in this source file, so every type read from elsewhere needs an
// instantiation here. A read of a type not listed compiles but fails to link.
template RemoteValueRecord<bool>
    FirebaseRemoteConfigService::GetRemoteValue(std::string_view) const;
template RemoteValueRecord<int> FirebaseRemoteConfigService::GetRemoteValue(std::string_view) const;
template RemoteValueRecord<std::int64_t>
    FirebaseRemoteConfigService::GetRemoteValue(std::string_view) const;
template RemoteValueRecord<float>
    FirebaseRemoteConfigService::GetRemoteValue(std::string_view) const;
template RemoteValueRecord<double>
    FirebaseRemoteConfigService::GetRemoteValue(std::string_view) const;
template RemoteValueRecord<std::string>
    FirebaseRemoteConfigService::GetRemoteValue(std::string_view) const;

} // namespace Monetization::Runtime
