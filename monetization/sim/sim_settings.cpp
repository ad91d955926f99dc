/*
 * Reads a JSON settings file into a checked SimSettings and holds the one the run uses. Load
 * parses the file and passes its fields through Take and TakeNetwork into a local value, so a
 * failure returns nothing and leaves the settings in use untouched. Load installs nothing itself:
 * its result takes effect once it is handed to Use, and Current then returns it. Keys that are not
 * looked up raise no error.
 */
#include "monetization/sim/sim_settings.h"

#include "engine/io/json.h"
#include "engine/io/safe_file.h"

namespace Monetization::Runtime::Sim {

namespace {
SimSettings &Stored() {
  // Built with the defaults on first call. Use assigns into this same object, so a reference from
  // Current sees the new values.
  static SimSettings settings;
  return settings;
}

// False (with `error`) when `key` is there with another type.
template <class T>
bool Take(const nlohmann::json &json, const char *key, T &field, std::string *error) {
  const auto it = json.find(key);
  // A missing key is a success: the field keeps the default it already holds.
  if (it == json.end()) return true;
  try {
    // An integer converts to a double, so "FillRate": 1 is accepted; an explicit null counts as
    // present and is refused.
    field = it->get<T>();
    return true;
  } catch (const nlohmann::json::exception &) {
    if (error) *error = std::string("settings: '") + key + "' has the wrong type";
    return false;
  }
}
bool TakeNetwork(const nlohmann::json &json, const char *key, AdNetworkBehaviour &network,
                 std::string *error) {
  const auto it = json.find(key);
  if (it == json.end()) return true;
  if (!it->is_object()) {
    if (error) *error = std::string("settings: '") + key + "' is not an object";
    return false;
  }
  // Stops at the first bad field, so the error names that one.
  if (!Take(*it, "FillRate", network.FillRate, error) ||
      !Take(*it, "LoadSeconds", network.LoadSeconds, error) ||
      !Take(*it, "ShowFails", network.ShowFails, error) ||
      !Take(*it, "RewardSkipped", network.RewardSkipped, error) ||
      !Take(*it, "Revenue", network.Revenue, error))
    return false;
  // Checks defaults too, as absent keys leave them in place. FillRate 0 and 1 pass, 1.5 is
  // refused.
  if (network.FillRate < 0 || network.FillRate > 1 || network.LoadSeconds < 0 ||
      network.Revenue < 0) {
    if (error)
      *error = std::string("settings: '") + key +
               "' needs FillRate 0 to 1, LoadSeconds and Revenue not below 0";
    return false;
  }
  return true;
}
} // namespace

const SimSettings &SimSettings::Current() { return Stored(); }

void SimSettings::Use(SimSettings settings) { Stored() = std::move(settings); }

std::optional<SimSettings> SimSettings::Load(const std::filesystem::path &file,
                                             std::string *error) {
  // Bounded and regular files only: --settings naming a FIFO or a device must not hang the run.
  std::string readError;
  const auto text = engine::ReadFile(file, &readError);
  if (!text) {
    if (error) *error = "cannot read the settings file: " + readError;
    return std::nullopt;
  }
  std::string parseError;
  const auto json = engine::ParseJson(*text, &parseError);
  if (!json || !json->is_object()) {
    if (error) *error = "settings file " + file.string() + " is not a JSON object " + parseError;
    return std::nullopt;
  }
  SimSettings settings;
  // Starts as "Unknown" so that a file without "Age" passes the check below.
  std::string remoteFile, age = "Unknown";
  if (!Take(*json, "EuropeanArea", settings.EuropeanArea, error) ||
      !Take(*json, "ConsentFormLoads", settings.ConsentFormLoads, error) ||
      !Take(*json, "FirebaseAvailable", settings.FirebaseAvailable, error) ||
      !Take(*json, "RemoteConfigFile", remoteFile, error) || !Take(*json, "Age", age, error) ||
      !Take(*json, "AdvertisingId", settings.AdvertisingId, error) ||
      !Take(*json, "SystemLanguage", settings.SystemLanguage, error) ||
      !Take(*json, "CountryCode", settings.CountryCode, error) ||
      !Take(*json, "DeviceMemoryMB", settings.DeviceMemoryMB, error) ||
      !TakeNetwork(*json, "AppLovin", settings.AppLovin, error) ||
      !TakeNetwork(*json, "Admob", settings.Admob, error))
    return std::nullopt;
  // The match is exact: "adult" is refused.
  if (age == "Adult")
    settings.Age = PlayerAge::Adult;
  else if (age == "Child")
    settings.Age = PlayerAge::Child;
  else if (age != "Unknown") {
    if (error) *error = "settings: 'Age' is Adult, Child or Unknown";
    return std::nullopt;
  }
  // With the settings in runs/a.json, "remote.json" becomes runs/remote.json. An empty name is
  // skipped, since joining it would give the folder itself instead of an empty path.
  if (!remoteFile.empty())
    settings.RemoteConfigFile = std::filesystem::path(remoteFile).is_absolute()
                                    ? std::filesystem::path(remoteFile)
                                    : file.parent_path() / remoteFile;
  return settings;
}

} // namespace Monetization::Runtime::Sim
