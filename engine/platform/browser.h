// Opening a web page in the system's browser. Only http and https addresses are accepted; any
// other is refused and logged. Each call is a trace record {"type":"url","url":...,"result":
// "opened" | "recorded" | "refused" | "failed"}.
//
// Launching is off by default, so headless runs and tests only record; the windowed app turns it
// on. The page opens through xdg-open started with an argument vector, never through a shell.
#pragma once

#include <string_view>

namespace engine {

class Browser {
public:
  // True when the address was accepted (launched, or recorded while launching is off).
  static bool OpenUrl(std::string_view url);
  static void SetLaunchEnabled(bool enabled);
  static bool launchEnabled();

  // Whether an address may be opened: http:// or https:// (any case) with a host, and nothing a
  // launcher could misread (spaces, control characters).
  static bool IsOpenable(std::string_view url);

  // Collects launchers that have exited, so none lingers as a zombie. Called every frame by the
  // platform service.
  static void ReapLaunched();
};

} // namespace engine
