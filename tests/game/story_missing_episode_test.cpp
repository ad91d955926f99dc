// A level whose episode has no template (an address no content registered) still ends: the
// failure is logged, the story advances once and the level-complete screen is called for.
#include "engine/core/log.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameManager;

TEST(StoryMissingEpisode, ALevelWhoseEpisodeCannotBeSpawnedStillEndsOnce) {
  game::LevelStatics::ResetProcess();
  engine::Log::SetEchoToStderr(false);
  engine::LogCapture log;
  {
    testsupport::TestApp app;
    testsupport::OpenGameplay(app, 2);
    GameManager *gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    gm->episodeAddresses.at(2) = "Episodes/NotBuiltYet";
    int ends = 0;
    const auto listener =
        GameManager::OnEnvironmentWorkingComplete.Add(nullptr, [&ends] { ++ends; });
    gm->SpawnLevelComplete();
    app.Frames(3);
    EXPECT_TRUE(log.Contains("Failed to spawn level environment."));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(game::GamePrefs::Get(game::PrefKeys::CurrentLevelState), 3);
    GameManager::OnEnvironmentWorkingComplete.Remove(listener);
  }
  game::LevelStatics::ResetProcess();
}

} // namespace
