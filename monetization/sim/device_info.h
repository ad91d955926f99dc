// Stand-in for the device-information class of the publisher's plug-in: the advertising id the
// run's settings give the device (none when empty), and the device's memory.
#pragma once

#include "monetization/sim/sim_settings.h"

#include <optional>
#include <string>

namespace Monetization::Runtime::Sim {

class DeviceInfo {
public:
  // Every read is a trace record, so a test can see that the device was (not) asked.
  static std::optional<std::string> GetAdvertisingId();
  static int SystemMemoryMB();
};

} // namespace Monetization::Runtime::Sim
