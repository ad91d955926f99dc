// How the simulated outside world behaves on this run: where the player is, what the consent
// form does, whether Firebase is usable and where the remote values come from. Read from the
// file the driver's --settings names; the defaults play offline: no consent form (outside the
// European area), Firebase usable but every remote fetch failing, no advertising id read, and
// both advert networks filling every request a second after it is made, on a 4 GB device in
// the US.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Monetization::Runtime::Sim {

enum class PlayerAge { Unknown, Child, Adult };

// How one simulated advert network answers: its fields under "AppLovin" or "Admob".
struct AdNetworkBehaviour {
  double FillRate = 1;        // share of loads that fill, spread evenly: 0.5 fills every other
  double LoadSeconds = 1;     // real seconds from a load to its answer
  bool ShowFails = false;     // every show fails at once
  bool RewardSkipped = false; // a rewarded video plays to its end without paying
  double Revenue = 0.002;     // USD per impression
};

struct SimSettings {
  bool EuropeanArea = false;              // the consent form is required and shown
  bool ConsentFormLoads = true;           // false: the form never loads (the consent timeout fires)
  bool FirebaseAvailable = true;          // the dependency check reports "Available"
  std::filesystem::path RemoteConfigFile; // the fetched values; empty or absent: fetch fails
  PlayerAge Age = PlayerAge::Unknown;     // the advertising id is read for an adult only
  std::string AdvertisingId;              // what the device would report
  std::string SystemLanguage = "English";
  std::string CountryCode = "US"; // what AppLovin MAX reports at start; empty: not found
  int DeviceMemoryMB = 4096;      // at 2048 or less the remote switch can turn MAX off
  AdNetworkBehaviour AppLovin;    // the preferred network
  AdNetworkBehaviour Admob;       // the fallback

  // The run's settings (defaults until Use is called).
  static const SimSettings &Current();
  static void Use(SimSettings settings);
  // Reads FILE; a relative RemoteConfigFile is taken from FILE's folder. Nothing, with `error`
  // set, when the file cannot be read or a field has the wrong type.
  static std::optional<SimSettings> Load(const std::filesystem::path &file, std::string *error);
};

} // namespace Monetization::Runtime::Sim
