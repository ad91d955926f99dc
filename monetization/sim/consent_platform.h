// Stand-in for the consent platform (Google's User Messaging Platform): the consent
// information update, whether adverts may be requested, the form's load and show, the privacy
// options form, and the IAB TCF strings it writes to the preference store when answered. Every
// callback comes on the SDK's thread.
#pragma once

#include "monetization/sim/sdk_thread.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Monetization::Runtime::Sim {

enum class DebugArea { FromSettings, EEA, Other };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  DebugArea debugGeography = DebugArea::FromSettings;
  std::vector<std::string> testDeviceIds;
};

// Nothing on success, else the platform's message.
using ConsentError = std::optional<std::string>;

class ConsentPlatform {
public:
  static constexpr const char *kPurposeConsentsKey = "IABTCF_PurposeConsents";
  static constexpr const char *kGdprAppliesKey = "IABTCF_gdprApplies";

  static ConsentPlatform &Instance();

  // Main thread; each `done` runs on the SDK thread.
  void RequestConsentInfoUpdate(const ConsentRequestParameters &parameters,
                                std::function<void(ConsentError)> done);
  bool CanRequestAds() const;          // no form needed, or one was answered
  bool PrivacyOptionsRequired() const; // the player is in the European area
  void LoadForm(std::function<void(ConsentError)> done);
  // Shows the form; `dismissed` comes once the player answered.
  void ShowForm(std::function<void(ConsentError)> dismissed);
  void ShowPrivacyOptionsForm(std::function<void(ConsentError)> dismissed);

private:
  void Answer(bool consented, std::function<void(ConsentError)> dismissed);

  bool europeanArea_ = false;
  bool formLoaded_ = false;
  SdkThread thread_;
};

} // namespace Monetization::Runtime::Sim
