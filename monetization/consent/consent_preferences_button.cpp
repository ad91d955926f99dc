/*
 * Sets the button's visibility once, at Start, and guards the options form with isLoading, which
 * goes up before the request and comes down with the answer, error or not.
 */
#include "monetization/consent/consent_preferences_button.h"

#include "monetization/consent/consent_manager.h"
#include "monetization/runtime/message.h"
#include "monetization/runtime/mobile_toast.h"

namespace Monetization::Runtime {

void ConsentPreferencesButton::Start() {
  if (engine::GameObject *parent = buttonParent.get())
    parent->SetActive(ConsentManager::UMP().PrivacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
  if (isLoading) return;
  isLoading = true;
  MobileToast::Show(kLoadingText, false);
  // The answer may come after the button was destroyed; the reference then gives null and only the
  // logging is left to do.
  engine::Ref<ConsentPreferencesButton> self = this;
  ConsentManager::UMP().ShowPrivacyOptionsForm([self](std::optional<std::string> error) {
    if (ConsentPreferencesButton *button = self.get()) button->isLoading = false;
    if (error) Message::Log(Tag::UMP, "Failed to show privacy options with error : " + *error);
  });
}

} // namespace Monetization::Runtime
