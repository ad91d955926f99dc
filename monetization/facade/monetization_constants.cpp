/*
 * Keeps the verbose logging switch in the stored preferences and hands out the advertising id
 * behind an age check. Neither answer is cached here, so a changed preference or player age counts
 * from the next call.
 */
#include "monetization/facade/monetization_constants.h"

#include "engine/io/prefs.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/runtime/message.h"
#include "monetization/runtime/mobile_toast.h"
#include "monetization/sim/device_info.h"

namespace Monetization::Runtime {

// Exactly 1 means on; an absent key reads as 0, so logging starts off.
bool MonetizationConstants::UseLogs() { return MonetizationPreferences::UseLogs.Get() == 1; }

void MonetizationConstants::EnableLogs() {
  MobileToast::Show(kLogsEnabledText, false);
  MonetizationPreferences::UseLogs.Set(1);
  engine::PlayerPrefs::Save();
}

std::optional<std::string> MonetizationConstants::GetAdvertisingID() {
  if (Sim::SimSettings::Current().Age != Sim::PlayerAge::Adult) {
    Message::Log(Tag::SDK, "Advertising id not read: the player is not known to be an adult");
    return std::nullopt;
  }
  return Sim::DeviceInfo::GetAdvertisingId();
}

} // namespace Monetization::Runtime
