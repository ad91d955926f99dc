// The no-internet watcher: a tickable that looks at the network about once a second and puts
// the no-internet panel up while it is off (when the remote switch allows it). At most one panel
// exists; it survives scene loads until the network returns.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "monetization/runtime/tickable.h"

namespace Monetization::Runtime {

class InternetPanelManager final : public ITickable {
public:
  float timer = 2;    // seconds of real time since the last look
  bool status = true; // the network as last seen

  static inline engine::Ref<engine::GameObject> panelObject; // absent unless on screen

  void Tick() override;
  static void ShowIfNoInternetAvailable();
  // Offline: the panel comes up (once); online: it goes.
  static void TogglePanel(bool internetAvailable);
  static void Reset(); // a new run in the same process

private:
  static void OnRetryButtonClicked();
};

} // namespace Monetization::Runtime
