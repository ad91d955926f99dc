// One run of the game: the backend (the window, or the headless driver's offscreen renderer),
// the engine's services, the scenes, and the script that drives it or the player at the window.
#pragma once

#include "engine/driver/options.h"

namespace app {

// Exit codes: 0 done, 1 the run failed (no window, a script command failed), 2 a bad command
// line or script (nothing ran).
int RunGame(const engine::DriverOptions &options);

// SIGINT and SIGTERM end the run as closing the window does: at the end of a frame, with the
// preference store saved.
void InstallStopSignals();

} // namespace app
