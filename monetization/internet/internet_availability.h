// The connectivity test used across the runtime and the game, and the wait for the network.
#pragma once

#include <functional>

namespace Monetization::Runtime {

class InternetAvailability {
public:
  // True unless the platform reports the network as not reachable.
  static bool InternetAvailable();
  // Runs `then` on the main thread once the network is reachable, testing every 2 s of real
  // time (at once when it already is).
  static void WaitForInternet(std::function<void()> then);
};

} // namespace Monetization::Runtime
