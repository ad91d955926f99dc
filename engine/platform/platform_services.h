// Puts the platform services into an App: the toast overlay, and the per-frame care of launched
// browsers. Haptics, the browser and the Wi-Fi screen need nothing installed.
//
//   engine::PlatformServices::Install(app);
//   engine::Browser::SetLaunchEnabled(true); // the windowed app only
#pragma once

#include "engine/app/service.h"

namespace engine {

class App;

class PlatformServices final : public Service {
public:
  // Once per App.
  static void Install(App &app);
  void LateUpdate() override;
};

} // namespace engine
