/*
 * Runs the consent flow as a chain of callbacks: Initialize requests the update, OnUpdated
 * finishes or loads the form, OnLoaded shows it and OnDismissed reports how it ended. The
 * platform's answers pass through ThreadDispatcher before they touch the members, and every ending
 * goes through InvokeCompletion. A timeout runs beside the chain and is held off by
 * m_ConsentLoaded and m_Completed. The callbacks capture a bare `this`, so the object must outlive
 * them.
 */
#include "monetization/consent/new_admob_consent.h"

#include "engine/io/prefs.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/consent_platform.h"

namespace Monetization::Runtime {

namespace {
using Sim::ConsentPlatform;

// Purposes 1, 2, 3, 4, 7, 9 and 10 must all be consented for personal adverts.
constexpr int kPersonalPurposes[] = {0, 1, 2, 3, 6, 8, 9};

// Whether the answer is the player's own consent, worth remembering for later launches; a
// timeout or an error still lets the services start but is asked again next time.
bool IsGivenConsent(UMPStatus status) {
  return status == UMPStatus::HasConsent || status == UMPStatus::CanRequestAds ||
         status == UMPStatus::ShowSuccess;
}

Sim::ConsentRequestParameters RequestParameters(const ConsentConfiguration &settings) {
  Sim::ConsentRequestParameters parameters;
  // With the debug geography disabled the parameters stay at their defaults, so the test device
  // ids are not passed on either.
  if (settings.Geography == DebugGeography::Disabled) return parameters;
  parameters.tagForUnderAgeOfConsent = false;
  // Disabled has returned already, so any remaining geography but GDPR becomes Other.
  parameters.debugGeography =
      settings.Geography == DebugGeography::GDPR ? Sim::DebugArea::EEA : Sim::DebugArea::Other;
  parameters.testDeviceIds = settings.DeviceIds;
  return parameters;
}
} // namespace

std::string_view UMPStatusName(UMPStatus status) {
  switch (status) {
  case UMPStatus::HasConsent: return "HasConsent";
  case UMPStatus::Timeout: return "Timeout";
  case UMPStatus::UpdateError: return "UpdateError";
  case UMPStatus::CanRequestAds: return "CanRequestAds";
  case UMPStatus::LoadError: return "LoadError";
  case UMPStatus::ShowError: return "ShowError";
  case UMPStatus::ShowSuccess: return "ShowSuccess";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "Timeout";
}

void NewAdmobConsent::Initialize(const ConsentConfiguration &settings, UMPCallback onComplete) {
  m_ConsentSettings = settings;
  m_OnComplete = std::move(onComplete);
  // Both flags belong to one run; left set by an earlier one, they would silence the new timeout.
  m_ConsentLoaded = false;
  m_Completed = false;
  // Remembered consent is answered at once and needs no timeout. The update request below is still
  // made, so its outcome is reported as a further completion.
  if (MonetizationPreferences::HasUserConsent_UMP.Get()) {
    InvokeCompletion(UMPStatus::HasConsent, "OK");
  } else {
    DelayedActionManager::Add(
        [this] {
          // Also skipped once the flow completed without a form (adverts could be requested).
          if (!m_ConsentLoaded && !m_Completed)
            InvokeCompletion(UMPStatus::Timeout, "OK");
          else
            Message::LogWarning(Tag::UMP, "Skipping consent timeout because form is already "
                                          "loaded, showed or accepted");
        },
        static_cast<float>(m_ConsentSettings.UMPLoadingTimeout), "UMP Timeout");
  }
  ConsentPlatform::Instance().RequestConsentInfoUpdate(
      RequestParameters(m_ConsentSettings), [this](Sim::ConsentError error) {
        ThreadDispatcher::Enqueue([this, error] { OnUpdated(error); });
      });
}

void NewAdmobConsent::OnUpdated(std::optional<std::string> error) {
  Message::Log(Tag::UMP, "Updating consent form");
  if (error) return InvokeCompletion(UMPStatus::UpdateError, *error);
  // No form is loaded when adverts may already be requested, so m_ConsentLoaded stays false on
  // this path and m_Completed is what stops the timeout.
  if (ConsentPlatform::Instance().CanRequestAds())
    return InvokeCompletion(UMPStatus::CanRequestAds, "OK");
  Message::Log(Tag::UMP, "Loading consent form");
  ConsentPlatform::Instance().LoadForm([this](Sim::ConsentError loadError) {
    ThreadDispatcher::Enqueue([this, loadError] { OnLoaded(loadError); });
  });
}

void NewAdmobConsent::OnLoaded(std::optional<std::string> error) {
  if (error) return InvokeCompletion(UMPStatus::LoadError, *error);
  // From here the timeout is held off: a player may spend longer on the form than the limit
  // without being reported as Timeout.
  m_ConsentLoaded = true;
  ConsentPlatform::Instance().ShowForm([this](Sim::ConsentError showError) {
    // Both queued: the serving mode is read before the completion acts on it.
    if (!showError) ThreadDispatcher::Enqueue(UpdateAdServingMode);
    ThreadDispatcher::Enqueue([this, showError] { OnDismissed(showError); });
  });
}

void NewAdmobConsent::OnDismissed(std::optional<std::string> error) {
  if (error) return InvokeCompletion(UMPStatus::ShowError, *error);
  InvokeCompletion(UMPStatus::ShowSuccess, "OK");
}

void NewAdmobConsent::InvokeCompletion(UMPStatus status, std::string message) {
  // The early answer for a player who consented before does not end the flow.
  if (status != UMPStatus::HasConsent) m_Completed = true;
  ThreadDispatcher::Enqueue([this, status, message = std::move(message)] {
    // Stored before the callback, so code run from it already sees the remembered consent.
    // Timeout, UpdateError, LoadError and ShowError leave the preference as it was.
    if (IsGivenConsent(status)) MonetizationPreferences::HasUserConsent_UMP.Set(true);
    if (m_OnComplete) m_OnComplete({status, message});
  });
}

void NewAdmobConsent::ShowPrivacyOptionsForm(
    std::function<void(std::optional<std::string>)> onComplete) {
  ConsentPlatform::Instance().ShowPrivacyOptionsForm(
      [onComplete = std::move(onComplete)](Sim::ConsentError error) {
        ThreadDispatcher::Enqueue([onComplete, error] {
          // The stored choice is refreshed before the caller hears of success; after an error it
          // stays as it was.
          if (!error) UpdateAdServingMode();
          if (onComplete) onComplete(error);
        });
      });
}

bool NewAdmobConsent::PrivacyOptionsRequired() const {
  return ConsentPlatform::Instance().PrivacyOptionsRequired();
}

// Turns the strings found in the preferences into two stored flags. An absent gdprApplies key
// reads as 0, which counts as outside the European area.
void NewAdmobConsent::UpdateAdServingMode() {
  const bool hasPurposes = engine::PlayerPrefs::HasKey(ConsentPlatform::kPurposeConsentsKey);
  const std::string purposes =
      engine::PlayerPrefs::GetString(ConsentPlatform::kPurposeConsentsKey, "");
  const int gdprApplies = engine::PlayerPrefs::GetInt(ConsentPlatform::kGdprAppliesKey, 0);
  Message::Log(Tag::UMP,
               "PurposeConsents = " + purposes + ", gdprApplies = " + std::to_string(gdprApplies));
  MonetizationPreferences::ConsentEuropeanArea.Set(gdprApplies == 1);
  // The highest position read below is 9, so ten characters are needed. A missing or shorter
  // string counts as no consent to personal adverts.
  if (!hasPurposes || purposes.size() < 10) {
    MonetizationPreferences::PersonalizedAds.Set(false);
    return;
  }
  bool personal = true;
  // Positions count from 0, so purpose 10 is purposes[9]. "1111001011" gives true, as purposes 5,
  // 6 and 8 are not looked at; "1101111111" gives false because purpose 3 is refused.
  for (int position : kPersonalPurposes) personal = personal && purposes[position] == '1';
  MonetizationPreferences::PersonalizedAds.Set(personal);
}

} // namespace Monetization::Runtime
