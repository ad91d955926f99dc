/*
 * Reads the panel's settings and opens the legal pages they name. Each visit goes through Load
 * again instead of using a kept copy, and a field that cannot be read travels on as an empty
 * string.
 */
#include "monetization/consent/privacy_configuration.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "monetization/ads/ads_manager.h"

namespace Monetization::Runtime {

namespace {

std::string StringField(const nlohmann::json &json, const char *field) {
  const auto it = json.find(field);
  // A number or null under the key is treated like a missing key; without the type test, asking it
  // for text would throw.
  if (it != json.end() && it->is_string()) return it->get<std::string>();
  engine::Log::Warning("[SDK] " + std::string(PrivacyConfiguration::kResourcePath) + ": '" + field +
                       "' is missing or not text");
  return {};
}

// `which` only names the page in the warning; the link alone decides what is opened.
void OpenLegalPage(const std::string &link, std::string_view which) {
  // Coming back from the browser shows no app-open advert.
  AdsManager::ExtendAppOpenTime();
  if (!engine::Browser::OpenUrl(link))
    engine::Log::Warning("[SDK] the " + std::string(which) + " page '" + link +
                         "' cannot be opened");
}

} // namespace

PrivacyConfiguration PrivacyConfiguration::Load() {
  const auto json = engine::Assets::Current().LoadSettings(kResourcePath);
  // Without an object all three fields come back empty, and the per-field warnings are skipped.
  if (!json || !json->is_object()) return {};
  return {.PrivacyPolicyLink = StringField(*json, "PrivacyPolicyLink"),
          .TermsLink = StringField(*json, "TermsLink"),
          .PanelPath = StringField(*json, "PanelPath")};
}

void VisitPrivacyPolicy() {
  OpenLegalPage(PrivacyConfiguration::Load().PrivacyPolicyLink, "privacy");
}

void VisitTerms() { OpenLegalPage(PrivacyConfiguration::Load().TermsLink, "terms"); }

} // namespace Monetization::Runtime
