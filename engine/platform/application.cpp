/*
 * Records the quit request in the trace, then passes it to the current App.
 */
#include "engine/platform/application.h"

#include "engine/app/app.h"
#include "engine/io/trace.h"

namespace engine {

void Application::Quit() {
  Trace::Record("platform", {{"call", "Quit"}});
  App::Current().Quit();
}

} // namespace engine
