// The runner game on the gamer room's computer, played on the real template in the "Gameplay"
// scene: the first tap, jumps that do not stack, the score and best-score texts, one game over
// per run, the replay, a run that allocates nothing, the best score across a restart, and the
// room's zoom out that completes the episode once.
#include "content/episodes/gamer_room.h"
#include "engine/assets/assets.h"
#include "engine/core/block_pool.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/episodes/environment_gamer_room.h"
#include "game/episodes/runner/dino_game_controller.h"
#include "game/episodes/runner/environment_gamer_room_dino_script.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "support/alloc_counter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using game::DinoGameController;
using game::Environment_GamerRoom;
using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;

// Plays the runner inside the room that hosts it, with time passing only as frames of 1/60 s are
// run. EnterRunner has to come first in a test that uses the runner: it brings the room up, zooms
// in and fills the `room` and `runner` pointers that the other helpers read. From there the tests
// mix real taps with direct calls such as UpdateScore and Gameover, which reach a state without
// playing up to it. Results are read from the controller's fields and texts, the obstacle pool,
// the saved preferences and the count of completions.
constexpr float kRunnerStep = 1.0f / 60;
// The saved level state the room opens on; completing the episode must move it from 6 to 7.
constexpr int kGamerRoomState = 6;

// `room` and `runner` are null until EnterRunner sets them, and DinoHeight, ActiveObstacles and
// Play use `runner` without checking it.
class RunnerTest : public ::testing::Test {
protected:
  RunnerTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    // The game's contacts and presses, as the game's run installs them.
    engine::ui::EventSystem::Install(app.app());
  }
  ~RunnerTest() override { game::LevelStatics::ResetProcess(); }

  // The gamer room copied into the level, its card in place and the runner on screen.
  DinoGameController &EnterRunner() {
    testsupport::OpenGameplay(app, kGamerRoomState);
    // The template has to be registered before its address is asked for; the two frames after that
    // let the copy become the environment's Instance.
    content::episodes::RegisterGamerRoom(engine::Assets::Current());
    engine::Assets::Current().InstantiateAsync("Episodes/GamerRoom");
    app.Frames(2);
    room = dynamic_cast<Environment_GamerRoom *>(game::EnvironmentBaseClass::Instance());
    EXPECT_NE(room, nullptr) << "the gamer room's copy did not register itself";
    game::GameManager::OnEnvironmentWorkingComplete.Add(nullptr, [this] { ++completions; });
    room->EnvironmentTasksStarted();
    room->StartPlayingGame(); // the computer's screen pressed
    // Covers the delay and the zoom, with 0.1 s to spare, so the runner is on screen when the
    // reference is returned.
    Wait(Environment_GamerRoom::kEnterDelay + Environment_GamerRoom::kZoomInSeconds + 0.1f);
    runner = room->dinoGameEnvironmentBg->GetComponent<DinoGameController>();
    return *runner;
  }
  // Cuts to whole frames and adds one, so that a wait does not fall short: 1.01 s is 60.6 frames,
  // cut to 60, and 61 are run.
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kRunnerStep) + 1); }
  void Tap() {
    engine::InputFeed::Current().PointerDown({540, 1300});
    app.Frame();
    engine::InputFeed::Current().PointerUp({540, 1300});
    app.Frame();
  }
  // Measured from initialPosition, the dino's place on the ground, so 0 means it is standing.
  float DinoHeight() const {
    return runner->dinoTransform->localPosition().y - runner->initialPosition.y;
  }
  // Obstacles stay in the pool when they are not in play, so the active flag is what tells them
  // apart, not the pool's size.
  int ActiveObstacles() const {
    int active = 0;
    for (const auto &obstacle : runner->obstaclePool) active += obstacle->activeSelf() ? 1 : 0;
    return active;
  }
  // Jumps as each obstacle comes near, for `seconds`; with `clear` off it never jumps.
  void Play(float seconds, bool clear) {
    const float dinoX = runner->dinoTransform->localPosition().x;
    for (int frame = 0; frame < static_cast<int>(seconds / kRunnerStep); ++frame) {
      bool near = false;
      for (const auto &obstacle : runner->obstaclePool) {
        const float ahead = obstacle->transform()->localPosition().x - dinoX;
        // An obstacle counts as near strictly between 0 and 1.7 units ahead: one at 1.2 calls for
        // a jump, one already passed does not.
        near |= obstacle->activeSelf() && ahead > 0 && ahead < 1.7f;
      }
      // An obstacle stays near for several frames, so the jump is asked for only while the dino is
      // on the ground.
      if (clear && near && !runner->isJumping) runner->Jump();
      app.Frame();
    }
  }

  testsupport::TestApp app;
  engine::LogCapture log;
  Environment_GamerRoom *room = nullptr;
  DinoGameController *runner = nullptr;
  int completions = 0;
};

TEST_F(RunnerTest, TheFirstTapStartsTheRunAndJumpsAndATapInTheAirDoesNotStack) {
  DinoGameController &game = EnterRunner();
  // The flag reads the other way round from its name: it is true while the run waits for its first
  // tap, and that tap turns it false.
  EXPECT_TRUE(game.gameStarted);
  EXPECT_TRUE(game.handPointer->activeSelf());
  EXPECT_EQ(ActiveObstacles(), 0) << "nothing comes before the first tap";

  Tap();
  EXPECT_FALSE(game.gameStarted);
  EXPECT_FALSE(game.handPointer->activeSelf());
  EXPECT_TRUE(game.isJumping) << "the first tap jumps too";
  EXPECT_EQ(ActiveObstacles(), 1);
  // Puts the second tap about a quarter of the way into the 0.8 s jump, while the dino is in the
  // air.
  Wait(0.2f);
  Tap();
  float peak = 0;
  // About 17 frames have gone by since the first tap began, so these 40 reach frame 57, past the
  // 48 frames of one jump. The highest point is therefore inside the measured stretch, and a
  // stacked jump would raise it.
  for (int frame = 0; frame < 40; ++frame) {
    app.Frame();
    peak = std::max(peak, DinoHeight());
  }
  EXPECT_NEAR(peak, DinoGameController::kJumpHeight, 0.02f) << "a second jump stacked";
  Wait(0.3f);
  EXPECT_FALSE(game.isJumping);
  EXPECT_NEAR(DinoHeight(), 0, 1e-4f) << "the jump lasts 0.8 s and lands on the ground";
  Tap();
  EXPECT_TRUE(game.isJumping) << "on the ground again, a tap jumps";
}

// One run: storedBest is saved before the room opens, then the points are scored. bestShown is the
// text expected before game over, storedAfter the saved best expected after it.
struct ScoreCase {
  const char *name;
  int storedBest, points;
  const char *bestShown;
  int storedAfter;
  // GoogleTest finds this by its name and prints the case's text in a failure instead of its raw
  // bytes.
  friend void PrintTo(const ScoreCase &c, std::ostream *os) { *os << c.name; }
};

class RunnerScores : public RunnerTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(RunnerScores, TheBestOnlyGrowsAndEqualCountsAsANewBest) {
  const ScoreCase &c = GetParam();
  // Has to be saved before EnterRunner, so that the runner finds this best when it comes up.
  GamePrefs::Set(PrefKeys::DinoHighScore, c.storedBest);
  DinoGameController &game = EnterRunner();
  Tap();
  for (int i = 0; i < c.points; ++i) game.UpdateScore();
  EXPECT_EQ(game.scoreText->text, game::RunnerScoreText(c.points));
  // Checked before Gameover, so the text has to follow the score during the run: with 3 stored,
  // the fourth point must already show 4.
  EXPECT_EQ(game.highScoreText->text, c.bestShown);
  game.Gameover();
  EXPECT_EQ(game.gameoverText->text, std::to_string(c.points)) << "no leading zeros at the end";
  EXPECT_EQ(GamePrefs::Get(PrefKeys::DinoHighScore), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerScores,
    ::testing::Values(ScoreCase{"a best of 42 beside a run of 7", 42, 7, "HI 00000042", 42},
                      ScoreCase{"equalling the best", 3, 3, "HI 00000003", 3},
                      ScoreCase{"passing the best", 3, 4, "HI 00000004", 4},
                      ScoreCase{"a first run without points", 0, 0, "HI 00000000", 0}),
    [](const auto &info) {
      std::string name = info.param.name;
      // Test names cannot hold spaces, so "passing the best" becomes passing_the_best.
      for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Tries both ends of the padding: 7 gets seven zeros in front, while 12345678 already fills the
// eight places and gets none.
TEST(RunnerScoreText, EightDigitsWithLeadingZeros) {
  EXPECT_EQ(game::RunnerScoreText(7), "00000007");
  EXPECT_EQ(game::RunnerHighScoreText(42), "HI 00000042");
  EXPECT_EQ(game::RunnerScoreText(12345678), "12345678");
}

TEST_F(RunnerTest, ClearedObstaclesScoreAndATouchedOneEndsTheRunOnce) {
  DinoGameController &game = EnterRunner();
  Tap();
  Play(6.5f, true);
  EXPECT_EQ(game.score, 3) << "three obstacles cleared in 6.5 s, each through its score gap";
  EXPECT_FALSE(game.isGameover);
  // With jumping off, the next obstacle has to hit within 2.5 s, and the score stays at the 3
  // already earned.
  Play(2.5f, false);
  ASSERT_TRUE(game.isGameover) << "the next obstacle was not met";
  EXPECT_TRUE(game.gameoverScreen->activeSelf());
  EXPECT_FALSE(game.scoreText->gameObject()->activeSelf());
  EXPECT_EQ(GamePrefs::Get(PrefKeys::DinoHighScore), 3);

  // Frozen where it hit; a second contact of either kind changes nothing.
  engine::GameObject *hit = nullptr;
  // Keeps the last active obstacle in the pool, whose position and colliders serve the checks
  // below.
  for (const auto &obstacle : game.obstaclePool)
    if (obstacle->activeSelf()) hit = obstacle.get();
  ASSERT_NE(hit, nullptr);
  const float frozenAt = hit->transform()->localPosition().x;
  Wait(1);
  EXPECT_EQ(hit->transform()->localPosition().x, frozenAt);
  auto *dino =
      game.dinoTransform->gameObject()->GetComponent<game::Environment_GamerRoom_DinoScript>();
  // Contacts are handed over directly because the frozen run brings no new ones: first the
  // obstacle's own collider, then that of its second child. Neither may move the score from 3.
  dino->OnTriggerEnter2D(*hit->GetComponent<engine::Collider2D>());
  dino->OnTriggerEnter2D(
      *hit->transform()->children()[1]->gameObject()->GetComponent<engine::Collider2D>());
  EXPECT_EQ(game.score, 3);
  EXPECT_EQ(game.gameoverText->text, "3");
  EXPECT_EQ(GamePrefs::Get(PrefKeys::DinoHighScore), 3);
  Tap();
  EXPECT_FALSE(game.isJumping) << "taps are not taken on the game-over screen";
}

TEST_F(RunnerTest, AReplayAfterAHitInTheAirStartsOnTheGroundWithNoOldObstacle) {
  DinoGameController &game = EnterRunner();
  Tap();
  // Long enough for two obstacles to be out, so the replay has something to put away.
  Play(2.5f, true);
  ASSERT_EQ(ActiveObstacles(), 2);
  game.Jump();
  Wait(0.2f);
  game.Gameover();
  game.ReplayGame();
  EXPECT_FALSE(game.gameoverScreen->activeSelf());
  // Compared exactly: the replay must set the dino back on its starting height, not leave it close
  // by.
  EXPECT_EQ(DinoHeight(), 0);
  EXPECT_FALSE(game.isJumping);
  // The run's first spawn stands at the spawn point; the two frozen ones are back in the pool.
  EXPECT_EQ(ActiveObstacles(), 1);
  // The old jump was cut off 0.2 s in. Had it gone on, it would be at about 0.7 s of its 0.8 s
  // now, still off the ground, and the height would show it.
  Wait(0.5f);
  EXPECT_EQ(DinoHeight(), 0) << "the cut-off jump went on after the replay";
  Tap();
  EXPECT_TRUE(game.isJumping);
  EXPECT_EQ(game.score, 0);
}

// With its jump, score and hit sounds. The room's lines, which have played before the runner in
// the game, are put away.
TEST_F(RunnerTest, ARunAllocatesNothing) {
  if (!engine::block_pool::kPooled) GTEST_SKIP() << "blocks are not pooled under AddressSanitizer";
  DinoGameController &game = EnterRunner();
  room->PopUpTalksObject->SetActive(false);
  Tap();
  Play(4, true); // every obstacle of the pool out once, every routine and tween kind warmed up
  const long allocations = testsupport::CountAllocations([&] { Play(8, true); });
  EXPECT_EQ(allocations, 0);
  // Shows that the run was really being played; one that had ended early would say nothing about
  // allocations during play.
  EXPECT_GE(game.score, 5);
}

TEST_F(RunnerTest, TheBestScoreIsKeptAcrossARestart) {
  DinoGameController &game = EnterRunner();
  Tap();
  for (int i = 0; i < 5; ++i) game.UpdateScore();
  game.Gameover();
  app.Restart();
  game::LevelStatics::ResetProcess();
  // Entering again points `room` and `runner` at the new copy, whose text must show the 5 scored
  // before the restart.
  EXPECT_EQ(EnterRunner().highScoreText->text, "HI 00000005");
}

TEST_F(RunnerTest, LeavingTwiceZoomsOutOnceAndCompletesTheEpisodeOnce) {
  DinoGameController &game = EnterRunner();
  EXPECT_FALSE(game::AppConstants.isUiClickable)
      << "the level's buttons rest while the runner is on";
  Tap();
  game.Gameover();
  game.ExitGame();
  Wait(0.5f);
  // Leaving is asked for again half a second later, once through the runner and once through the
  // room, so both ways out have to respect the one already under way.
  game.ExitGame();
  room->ExitTheGame();
  Wait(Environment_GamerRoom::kFadeSeconds + Environment_GamerRoom::kZoomOutSeconds + 0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), kGamerRoomState + 1);
  EXPECT_TRUE(game::AppConstants.isUiClickable);
  EXPECT_FALSE(Environment_GamerRoom::isZoomingInProcess) << "the guard outlived the zoom out";
  EXPECT_FALSE(room->dinoGameEnvironmentBg->activeSelf());
  EXPECT_TRUE(room->gameoverScreen->activeSelf());
  EXPECT_NEAR(room->environmentCardTr->localScale().x, 1, 1e-4f);
  EXPECT_NEAR(room->environmentCardTr->localPosition().y, 0, 1e-4f);

  room->StartPlayingGame(); // the computer's screen pressed again
  // Waits as long as a real entry takes, so a second zoom in would have shown the runner by now.
  Wait(Environment_GamerRoom::kEnterDelay + Environment_GamerRoom::kZoomInSeconds + 0.1f);
  EXPECT_FALSE(room->dinoGameEnvironmentBg->activeSelf()) << "the room zoomed in a second time";
}

TEST_F(RunnerTest, TheComputerTakesItsPressOnlyOnceTheFriendsLinesHavePlayed) {
  testsupport::OpenGameplay(app, kGamerRoomState);
  content::episodes::RegisterGamerRoom(engine::Assets::Current());
  engine::Assets::Current().InstantiateAsync("Episodes/GamerRoom");
  app.Frames(2);
  room = dynamic_cast<Environment_GamerRoom *>(game::EnvironmentBaseClass::Instance());
  ASSERT_NE(room, nullptr);
  // Unlike EnterRunner, this brings the card in as the level does and leaves the lines to play, so
  // the computer is tested with real presses and not through StartPlayingGame.
  room->MoveCardIn();
  Wait(2.1f);
  const auto pressScreen = [&] {
    // Worked out at each press from where the sprite stands on the screen, so the test relies on
    // no fixed coordinates.
    const engine::Vec2 at =
        room->gameoverScreen->GetComponent<engine::SpriteRenderer>()->screenRect()->Center();
    engine::InputFeed::Current().PointerDown(at);
    app.Frame();
    engine::InputFeed::Current().PointerUp(at);
    app.Frame();
  };
  pressScreen();
  Wait(Environment_GamerRoom::kEnterDelay + Environment_GamerRoom::kZoomInSeconds + 0.1f);
  EXPECT_FALSE(room->dinoGameEnvironmentBg->activeSelf()) << "the runner opened under the lines";
  Wait(15); // three lines, untapped
  pressScreen();
  Wait(Environment_GamerRoom::kEnterDelay + Environment_GamerRoom::kZoomInSeconds + 0.1f);
  EXPECT_TRUE(room->dinoGameEnvironmentBg->activeSelf());
  EXPECT_FALSE(room->PopUpTalksObject->activeSelf()) << "a line is left over the runner";
}

TEST_F(RunnerTest, AZoomGuardLeftSetIsClearedWhenTheGamerRoomStarts) {
  // The flag is static, so a value set before the room exists is still there when the room starts.
  Environment_GamerRoom::isZoomingInProcess = true; // as an earlier pass could leave it
  DinoGameController &game = EnterRunner();
  EXPECT_TRUE(room->dinoGameEnvironmentBg->activeSelf()) << "the runner could not be entered";
  EXPECT_TRUE(game.isActiveAndEnabled());
}

} // namespace
