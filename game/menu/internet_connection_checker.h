// The connection test of the menus: the platform's reachability, then a probe of the settings'
// host (MenuSettings::PingHost). The probe runs on its own thread and its answer comes back
// through the main-thread dispatcher, so a test never holds up a frame; offline the answer is
// false at once and no host is contacted. A false answer shows the no-internet panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/io/background_task.h"
#include "engine/platform/reachability_probe.h"

#include <functional>
#include <vector>

namespace game {

class InternetConnectionChecker final : public engine::Behaviour<InternetConnectionChecker> {
public:
  static inline engine::Ref<InternetConnectionChecker> instance;

  engine::Ref<engine::GameObject> noInternetPanel; // scene-wired
  engine::ProbeTarget pingHost;                    // from the menu settings when created

  // `answer` runs on the main thread, on a later frame (at once when offline), with whether the
  // internet was reached. Tests asked while one runs share its answer.
  void IsInternetAvailable(std::function<void(bool)> answer);
  void OpenWifiSettings();

protected:
  void Awake() override;

private:
  void Answer(bool reachable);
  engine::BackgroundTask<bool> probe_;
  std::vector<std::function<void(bool)>> waiting_;
};

} // namespace game
