// The consent the services are told about, and the consent platform's answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Monetization::Runtime {

struct ConsentInfo {
  bool IsEuropeArea = false;
  bool IsPersonalized = true;
};

enum class UMPStatus {
  HasConsent = 0,
  Timeout = 1,
  UpdateError = 2,
  CanRequestAds = 3,
  LoadError = 4,
  ShowError = 5,
  ShowSuccess = 6
};
std::string_view UMPStatusName(UMPStatus status);

struct UMPResult {
  UMPStatus Status;
  std::string Message;
};
using UMPCallback = std::function<void(const UMPResult &)>;

// A service told about consent when it registers and after every answered form.
class IConsentSettings {
public:
  virtual ~IConsentSettings() = default;
  virtual void ApplySettings(const ConsentInfo &consentInfo) = 0;
};

} // namespace Monetization::Runtime
