/*
 * Translates one ConsentInfo into what each of three SDKs takes: text flags for Adjust, four
 * statuses for Firebase, two booleans for AppLovin. Each call sends the full set and keeps no
 * state here, so it can be repeated whenever the consent changes. Only Adjust is told about the
 * European area; the other two go by IsPersonalized alone.
 */
#include "monetization/consent/adjust_consent_settings.h"
#include "monetization/consent/applovin_consent_settings.h"
#include "monetization/consent/firebase_consent_settings.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/ad_network_sim.h"
#include "monetization/sim/adjust_sim.h"
#include "monetization/sim/firebase_sim.h"

namespace Monetization::Runtime {

void AdjustConsentSettings::ApplySettings(const ConsentInfo &consentInfo) {
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  // A European player who refused personal adverts is sent as eea 1, ad_personalization 0 and
  // ad_user_data 0.
  Sim::AdjustSim::TrackThirdPartySharing({{"eea", flag(consentInfo.IsEuropeArea)},
                                          {"ad_personalization", flag(consentInfo.IsPersonalized)},
                                          {"ad_user_data", flag(consentInfo.IsPersonalized)}});
  Message::Log(Tag::Adjust, "Consent Updated!");
}

void FirebaseConsentSettings::ApplySettings(const ConsentInfo &consentInfo) {
  using Sim::ConsentStatus;
  const ConsentStatus personal =
      consentInfo.IsPersonalized ? ConsentStatus::Granted : ConsentStatus::Denied;
  // The first two statuses are granted whatever the player chose; just the last two follow the
  // consent.
  Sim::FirebaseSim::Instance().SetConsent(
      {ConsentStatus::Granted, ConsentStatus::Granted, personal, personal});
  Message::Log(Tag::Firebase, std::string("Consent Status: ") +
                                  (personal == ConsentStatus::Granted ? "Granted" : "Denied"));
}

void ApplovinConsentSettings::ApplySettings(const ConsentInfo &consentInfo) {
  // The two flags are opposites: IsPersonalized false gives DoNotSell True and HasUserConsent
  // False.
  const bool doNotSell = !consentInfo.IsPersonalized;
  Sim::AdNetworkSim::AppLovin().SetPrivacy(doNotSell, consentInfo.IsPersonalized);
  const auto name = [](bool value) { return value ? "True" : "False"; };
  Message::Log(Tag::Applovin, std::string("DoNotSell : ") + name(doNotSell));
  Message::Log(Tag::Applovin, std::string("HasUserConsent : ") + name(consentInfo.IsPersonalized));
}

} // namespace Monetization::Runtime
