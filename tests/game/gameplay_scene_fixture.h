// Starts the real "Gameplay" scene on a saved level state, as the splash would leave it.
#pragma once

#include "content/gameplay/gameplay_scene.h"
#include "engine/core/world.h"
#include "game/state/game_prefs.h"
#include "monetization/analytics/analytics_manager.h"
#include "support/test_app.h"

namespace testsupport {

// Saves the level state (and whether the story was finished once), loads the scene and runs
// `frames` frames, past the level controller's start. The runtime's analytics networks exist,
// as the launch before the first scene leaves them.
inline void OpenGameplay(TestApp &app, int state, int gameCompleted = 0, int frames = 3) {
  Monetization::Runtime::AnalyticsManager::CreateNetworks();
  game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, state);
  game::GamePrefs::Set(game::PrefKeys::GameCompleted, gameCompleted);
  app.world().RegisterScene("Gameplay", content::gameplay::BuildScene);
  app.world().LoadScene("Gameplay");
  app.Frames(frames);
}

} // namespace testsupport
