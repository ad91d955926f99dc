/*
 * Registers the per-frame browser clean-up and the toast overlay as services of an App.
 */
#include "engine/platform/platform_services.h"

#include <cassert>
#include <memory>

#include "engine/app/app.h"
#include "engine/platform/browser.h"
#include "engine/platform/toast_overlay.h"

namespace engine {

void PlatformServices::Install(App &app) {
  // A second install would add a second overlay; the assert stops this in debug builds.
  assert(!app.FindService<PlatformServices>() && "the platform services are installed once");
  app.AddService(std::make_unique<PlatformServices>());
  app.AddService(std::make_unique<ToastOverlay>());
}

void PlatformServices::LateUpdate() { Browser::ReapLaunched(); }

} // namespace engine
