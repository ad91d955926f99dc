// The privacy panel's settings asset: the addresses of the legal pages and the template of the
// panel itself. Build settings, read from the content's resources when needed.
#pragma once

#include <string>
#include <string_view>

namespace Monetization::Runtime {

struct PrivacyConfiguration {
  // Resource path of the asset (the privacy and the terms page share it).
  static constexpr std::string_view kResourcePath = "Configurations/PrivacyPolicyPanel";

  std::string PrivacyPolicyLink;
  std::string TermsLink;
  std::string PanelPath; // template address of the privacy panel

  // The asset as it is now; a missing or malformed asset is logged and reads as empty fields.
  static PrivacyConfiguration Load();
};

// The legal pages, opened in the system's browser (http and https only).
void VisitPrivacyPolicy();
void VisitTerms();

} // namespace Monetization::Runtime
