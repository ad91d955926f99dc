// The runtime's start-up. Before the first scene: the launch is counted and the analytics
// networks are created. Once it has loaded: Initialize, which creates the runtime object,
// registers the remote defaults, starts the remote fetch, and runs the privacy panel; the
// policy's acceptance starts consent a second later, and consent's first answer starts the
// analytics networks.
#pragma once

#include "monetization/consent/consent_info.h"

#include <functional>

namespace Monetization::Runtime {

class MonetizationInitializeOnLoad {
public:
  static void Activate();          // before the first scene loads
  static void OnGameInitialized(); // the first scene has loaded
  // May run again (the network came back); the runtime object and every subscription exist
  // once whatever the number of runs.
  static void Initialize();

  // The game's remote defaults and what it reads after a successful fetch.
  struct GameRemoteHooks {
    std::function<void()> registerDefaults;
    std::function<void()> readRemoteData;
  };
  static void SetGameRemoteHooks(GameRemoteHooks hooks);

  // Back to a process that never started (tests run many apps in one process).
  static void Reset();

private:
  static void PrepareRemoteConfig();
  static void OpenPrivacyPanel();
  static void OnPolicyAccepted();
  static void OnComplete(const UMPResult &result);
};

} // namespace Monetization::Runtime
