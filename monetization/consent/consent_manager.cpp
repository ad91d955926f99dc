/*
 * Keeps one list of services and one form service for the whole process, and passes the stored
 * consent on to the services. Both live in function-local statics, built on first use. A service
 * holds what it was last told, so after the preferences change UpdateAllServices has to run for
 * those already registered to learn of it.
 */
#include "monetization/consent/consent_manager.h"

#include "monetization/facade/monetization_preferences.h"
#include "monetization/internet/internet_availability.h"
#include "monetization/runtime/message.h"

namespace Monetization::Runtime {

std::vector<std::shared_ptr<IConsentSettings>> &ConsentManager::ConsentServices() {
  static std::vector<std::shared_ptr<IConsentSettings>> services = [] {
    std::vector<std::shared_ptr<IConsentSettings>> list;
    list.reserve(4);
    return list;
  }();
  return services;
}

NewAdmobConsent &ConsentManager::UMP() {
  static NewAdmobConsent ump;
  return ump;
}

void ConsentManager::InitializeAsync(UMPCallback onComplete) {
  // The settings are loaded inside the callback, so the asset is read only once the wait is over.
  InternetAvailability::WaitForInternet([onComplete = std::move(onComplete)] {
    UMP().Initialize(ConsentConfiguration::Load(), onComplete);
  });
}

ConsentInfo ConsentManager::CreateConsentInfo() {
  return {.IsEuropeArea = MonetizationPreferences::ConsentEuropeanArea.Get(),
          .IsPersonalized = MonetizationPreferences::PersonalizedAds.Get()};
}

void ConsentManager::AddAndUpdateConsentService(std::shared_ptr<IConsentSettings> service) {
  if (!service) return;
  // Applied before the move below, which leaves `service` empty.
  service->ApplySettings(CreateConsentInfo());
  ConsentServices().push_back(std::move(service));
}

void ConsentManager::UpdateAllServices() {
  Message::Log(Tag::UMP, "Updating all consent services");
  const ConsentInfo info = CreateConsentInfo();
  for (const auto &service : ConsentServices()) service->ApplySettings(info);
}

void ConsentManager::Clear() { ConsentServices().clear(); }

} // namespace Monetization::Runtime
