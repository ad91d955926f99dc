/*
 * Works out whether the player counts as being in the European area, and that flag decides whether
 * an answer is needed before adverts. The order is update, load, show: an update clears the loaded
 * flag, loading sets it and showing uses it up. Both forms end in `Answer`, which stores the
 * choice before it reports the dismissal.
 */
#include "monetization/sim/consent_platform.h"

#include "engine/io/prefs.h"
#include "monetization/sim/consent_form_panel.h"
#include "monetization/sim/sim_settings.h"

namespace Monetization::Runtime::Sim {

namespace {
// Ten purposes and one more, as the platform writes them.
constexpr const char *kAllPurposes = "11111111111";
constexpr const char *kNoPurposes = "00000000000";
} // namespace

ConsentPlatform &ConsentPlatform::Instance() {
  static ConsentPlatform platform;
  return platform;
}

void ConsentPlatform::RequestConsentInfoUpdate(const ConsentRequestParameters &parameters,
                                               std::function<void(ConsentError)> done) {
  // An explicit debug area overrides the run's settings: EEA gives true, Other gives false.
  europeanArea_ = parameters.debugGeography == DebugArea::FromSettings
                      ? SimSettings::Current().EuropeanArea
                      : parameters.debugGeography == DebugArea::EEA;
  formLoaded_ = false;
  thread_.Post([done = std::move(done)] { done(std::nullopt); });
}

bool ConsentPlatform::CanRequestAds() const {
  // A refusal counts as well: the test is whether the key exists, not which digits it holds.
  return !europeanArea_ || engine::PlayerPrefs::HasKey(kPurposeConsentsKey);
}

bool ConsentPlatform::PrivacyOptionsRequired() const { return europeanArea_; }

void ConsentPlatform::LoadForm(std::function<void(ConsentError)> done) {
  // A form that never loads answers nothing: the caller's timeout decides.
  if (!SimSettings::Current().ConsentFormLoads) return;
  formLoaded_ = true;
  thread_.Post([done = std::move(done)] { done(std::nullopt); });
}

void ConsentPlatform::ShowForm(std::function<void(ConsentError)> dismissed) {
  if (!formLoaded_) {
    thread_.Post([dismissed = std::move(dismissed)] { dismissed("the form is not loaded"); });
    return;
  }
  // One load serves one showing; another `ShowForm` without a new load reports an error.
  formLoaded_ = false;
  ShowConsentFormPanel(
      [this, dismissed = std::move(dismissed)](bool consented) { Answer(consented, dismissed); });
}

void ConsentPlatform::ShowPrivacyOptionsForm(std::function<void(ConsentError)> dismissed) {
  // Needs no `LoadForm` first, and leaves the loaded flag as it is.
  ShowConsentFormPanel(
      [this, dismissed = std::move(dismissed)](bool consented) { Answer(consented, dismissed); });
}

void ConsentPlatform::Answer(bool consented, std::function<void(ConsentError)> dismissed) {
  // Stored before the post, so `CanRequestAds` is already true when the dismissal callback runs.
  engine::PlayerPrefs::SetString(kPurposeConsentsKey, consented ? kAllPurposes : kNoPurposes);
  engine::PlayerPrefs::SetInt(kGdprAppliesKey, europeanArea_ ? 1 : 0);
  thread_.Post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
}

} // namespace Monetization::Runtime::Sim
