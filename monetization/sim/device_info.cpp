/*
 * Answers questions about the device from the current run's settings, read anew at each call.
 */
#include "monetization/sim/device_info.h"

#include "engine/io/trace.h"

namespace Monetization::Runtime::Sim {

std::optional<std::string> DeviceInfo::GetAdvertisingId() {
  // Recorded before the id is looked at, so a read that yields nothing still leaves its trace.
  engine::Trace::Record("platform", {{"call", "getAdvertisingId"}});
  const std::string &id = SimSettings::Current().AdvertisingId;
  if (id.empty()) return std::nullopt;
  return id;
}

int DeviceInfo::SystemMemoryMB() { return SimSettings::Current().DeviceMemoryMB; }

} // namespace Monetization::Runtime::Sim
