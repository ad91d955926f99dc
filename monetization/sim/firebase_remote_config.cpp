/*
 * Serves configuration values from two maps, with fetched values taking precedence over defaults.
 * A fetch reads the file on the SDK thread and only hands the result to its callback; `GetValue`
 * sees nothing of it until that result is passed to `Activate`. Values stay text throughout and
 * are parsed only when a caller asks for a type.
 */
#include "monetization/sim/firebase_remote_config.h"

#include "engine/core/time.h"
#include "engine/io/json.h"
#include "engine/io/safe_file.h"
#include "monetization/sim/sim_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Monetization::Runtime::Sim {

namespace {
std::string Lower(std::string text) {
  // Goes through unsigned char because `std::tolower` is undefined for negative values, which a
  // plain char may hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A fetched JSON value as Firebase keeps it: text, with objects and arrays as their JSON.
std::string AsText(const nlohmann::json &value) {
  // Strings lose their JSON quotes and the rest is dumped: "abc" becomes abc, 5 becomes 5 and true
  // becomes true.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The result starts out as a failure with no values, so each early return reports a failed fetch.
// A file whose top level is not an object, such as an array, fails too.
FetchResult ReadFile(const std::filesystem::path &file) {
  FetchResult result;
  if (file.empty()) return result;
  // Bounded and regular files only: a FIFO or an endless device fails the fetch, never hangs it.
  const auto text = engine::ReadFile(file);
  if (!text) return result;
  const auto json = engine::ParseJson(*text);
  if (!json || !json->is_object()) return result;
  for (const auto &[key, value] : json->items()) result.values[key] = AsText(value);
  result.status = LastFetchStatus::Success;
  return result;
}
} // namespace

std::optional<bool> ConfigValue::BooleanValue() const {
  // Case is ignored, so "Yes" is true. Empty text is false rather than nothing, while "2" matches
  // neither list and gives nothing.
  const std::string t = Lower(text);
  if (t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on") return true;
  if (t == "0" || t == "false" || t == "f" || t == "no" || t == "n" || t == "off" || t.empty())
    return false;
  return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12" gives 12, but "12abc" stops at the a and gives
  // nothing, as does a value too large for 64 bits.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ConfigValue::DoubleValue() const {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

FirebaseRemoteConfig &FirebaseRemoteConfig::DefaultInstance() {
  static FirebaseRemoteConfig config;
  return config;
}

void FirebaseRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                            std::function<void()> done) {
  defaults_ = std::move(defaults);
  thread_.Post(std::move(done));
}

void FirebaseRemoteConfig::FetchAsync(std::function<void(FetchResult)> done) {
  // Copied here: the SDK thread reads only what it was given.
  const auto file = SimSettings::Current().RemoteConfigFile;
  // Taken when the fetch is asked for, not when the file has been read.
  const double now = engine::Time::realtimeSinceStartup();
  thread_.Post([file, now, done = std::move(done)] {
    FetchResult result = ReadFile(file);
    result.fetchTime = now;
    done(std::move(result));
  });
}

// Replaces the whole map, so a key missing from the new fetch falls back to its default.
void FirebaseRemoteConfig::Activate(const FetchResult &fetched) { active_ = fetched.values; }

ConfigValue FirebaseRemoteConfig::GetValue(const std::string &key) const {
  if (const auto it = active_.find(key); it != active_.end())
    return {it->second, ValueSource::RemoteValue};
  if (const auto it = defaults_.find(key); it != defaults_.end())
    return {it->second, ValueSource::DefaultValue};
  // A key in neither map gives empty text marked StaticValue, which reads as false for a boolean
  // and as nothing for a number.
  return {};
}

void FirebaseRemoteConfig::Reset() {
  defaults_.clear();
  active_.clear();
}

} // namespace Monetization::Runtime::Sim
