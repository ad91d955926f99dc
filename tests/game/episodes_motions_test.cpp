// The episodes' shared motions: the wobble ends upright or stops where it is, the jump into the
// next level never stores a state past the story, the saved girl stays a figure of the episode,
// and the dance keeps to its band.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/tween/tween.h"
#include "game/book/doll/model_script.h"
#include "game/episodes/episode_motions.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "support/test_app.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

namespace Motions = game::EpisodeMotions;
using game::GameManager;
using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;

using testsupport::kStep;

class MotionsTest : public ::testing::Test {
protected:
  MotionsTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
  }
  ~MotionsTest() override { game::LevelStatics::ResetProcess(); }

  // The division is cut down to whole frames, so one more is added to keep the wait from falling
  // short of the time asked for.
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kStep) + 1); }
  engine::Transform *Figure() { return engine::GameObject::Create("Figure")->transform(); }
  // Gives the lean as a signed angle, so that its absolute value measures both sides alike: a
  // stored 350 degrees becomes -10.
  static float Tilt(const engine::Transform *figure) {
    float z = figure->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  testsupport::TestApp app;
  engine::LogCapture log;
};

TEST_F(MotionsTest, ACountedWobbleEndsAtTheAngleItStartedFromWhateverTheCount) {
  for (int repeats : {1, 2, 5, 15}) {
    engine::Transform *figure = Figure();
    Motions::WalkWobble(figure, repeats);
    float widest = 0;
    // Allows 0.2 seconds for each swing and one extra, plus two frames: 5 swings get 1.2 seconds,
    // or about 72 frames, and then 2 more. The wobble must be finished by then, not merely near
    // upright.
    for (int i = 0; i < static_cast<int>((repeats + 1) * 0.2f / kStep) + 2; ++i) {
      app.Frame();
      widest = std::max(widest, std::fabs(Tilt(figure)));
    }
    EXPECT_NEAR(Tilt(figure), 0, 1e-3) << repeats << " swings";
    EXPECT_LE(widest, Motions::kWalkWobbleDegrees + 1e-3f) << repeats << " swings";
    EXPECT_FALSE(engine::tween::IsTweening(figure)) << repeats << " swings";
  }
}

TEST_F(MotionsTest, AnEndlessRunnersWobbleSwaysUntilStoppedThenStaysPut) {
  engine::Transform *figure = Figure();
  Motions::WalkWobble(figure, Motions::kEndless, Motions::kRunWobbleDegrees);
  float widest = 0;
  for (int i = 0; i < 600; ++i) {
    app.Frame();
    widest = std::max(widest, std::fabs(Tilt(figure)));
  }
  EXPECT_LE(widest, Motions::kRunWobbleDegrees + 1e-3f);
  EXPECT_TRUE(engine::tween::IsTweening(figure)) << "ten seconds later it still sways";
  Motions::StopMovements(figure);
  // Whatever lean the figure has at the stop is kept as the reference, since stopping does not
  // straighten it.
  const float stopped = Tilt(figure);
  Wait(1);
  EXPECT_FLOAT_EQ(Tilt(figure), stopped);
}

TEST_F(MotionsTest, JumpToAndPlaceEndAtTheTargetsOrigin) {
  engine::Transform *target = Figure();
  target->SetPosition({4, -2, 0});
  // The target is moved and scaled so that its local origin differs from the world's, and a motion
  // ending at the wrong origin would show.
  target->SetLocalScale({0.5f, 0.5f, 1});
  engine::Transform *drink = Figure(), *doll = Figure();
  drink->SetPosition({-3, 1, 0});
  doll->SetLocalScale({2, 2, 1});

  Motions::JumpTo(drink, target, 2, 1);
  // The new parent is set at once, yet the world position is unchanged; only the flight brings the
  // local position to zero.
  EXPECT_EQ(drink->parent(), target);
  EXPECT_NEAR(drink->position().x, -3, 1e-4) << "the jump starts where it was";
  Wait(1.1f);
  EXPECT_NEAR(drink->localPosition().x, 0, 1e-4);
  EXPECT_NEAR(drink->localPosition().y, 0, 1e-4);

  Motions::Place(doll, target);
  EXPECT_EQ(doll->parent(), target);
  EXPECT_EQ(doll->localPosition().x, 0);
  // Place also resets the scale: the doll came with 2 and ends at 1 under its new parent.
  EXPECT_EQ(doll->localScale().x, 1);
}

struct NextLevelCase {
  const char *name;
  int saved;
  int stored;        // "CurrentLevelState" afterwards (-1: absent)
  int gameCompleted; // "GameCompleted" afterwards
  // Read from the log: a saved doll leaves a line containing "character name".
  bool dollSaved;
  friend void PrintTo(const NextLevelCase &c, std::ostream *os) { *os << c.name; }
};

// MotionsTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NextLevel : public MotionsTest, public ::testing::WithParamInterface<NextLevelCase> {};

// The story here has 17 states: 16 is the last.
TEST_P(NextLevel, StoresTheNextHalfOrStartsOverAndReloadsGameplay) {
  const NextLevelCase &c = GetParam();
  testsupport::OpenGameplay(app, c.saved);
  int loads = 0;
  // Added after OpenGameplay, so the count covers the reload that the jump asks for and not the
  // first opening.
  app.world().AddSceneLoadedListener([&loads](const std::string &name, int) {
    if (name == "Gameplay") ++loads;
  });
  GameManager *gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  // The doll the level dressed (the clothing books are not loaded here).
  engine::GameObject *doll = engine::Instantiate(*gm->femaleCharacter.modelTemplates.at(0));
  gm->modelScript = doll->GetComponent<game::ModelScript>();
  Motions::JumpToNextLevel();
  // HasKey tells an absent key from a stored number. From state 16 the key must be gone, while
  // from state 2 it must hold 3.
  EXPECT_EQ(engine::PlayerPrefs::HasKey("CurrentLevelState"), c.stored >= 0);
  if (c.stored >= 0) {
    EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), c.stored);
  }
  EXPECT_EQ(GamePrefs::Get(PrefKeys::GameCompleted), c.gameCompleted);
  EXPECT_EQ(log.Contains("character name"), c.dollSaved);
  // The saved values are checked before this frame because the jump writes them at once; the scene
  // load is counted only after it.
  app.Frame();
  EXPECT_EQ(loads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextLevel,
    ::testing::Values(NextLevelCase{"a first half goes on to its second", 2, 3, 0, true},
                      NextLevelCase{"the last state starts the story over", 16, -1, 1, false}),
    [](const auto &info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so each space
      // becomes an underscore. The cast matters because isalnum is undefined for negative char
      // values.
      std::string name = info.param.name;
      for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(MotionsTest, TheSavedGirlIsDressedAsSavedAndNeverBecomesTheLevelsDoll) {
  testsupport::OpenGameplay(app, 3);
  const auto shirt = std::make_shared<engine::Sprite>();
  // The look is saved before the girl is loaded, as she is dressed from it; the later check
  // compares pointers, so it must be this very sprite.
  game::ModelScript::saved.TopsSmallSprite = shirt;
  GameManager *gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  const auto *dollBefore = gm->modelScript.get();

  engine::Transform *slot = Figure();
  engine::GameObject *girl = Motions::LoadSavedGirl(slot);
  ASSERT_NE(girl, nullptr);
  // These frames give her components time to start, which is when she could wrongly register as
  // the level's doll.
  app.Frames(2);
  EXPECT_EQ(girl->transform()->parent(), slot);
  auto *look = girl->GetComponentInChildren<game::ModelScript>(true);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->LayerSprite(game::DollLayer::TopsSmall)->sprite, shirt);
  EXPECT_EQ(gm->modelScript.get(), dollBefore) << "the girl took the level's doll's place";
}

TEST_F(MotionsTest, DancersBobWithinTheirBandAndStandStillAtSpeedZero) {
  engine::Transform *boy = Figure(), *girl = Figure();
  boy->SetLocalPosition({0, -1, 0});
  girl->SetLocalPosition({2, 0.5f, 0});
  Motions::Dance dance;
  dance.TakeBaselines(boy, girl);
  // Both start far outside the band, so the first step replaces them.
  float low = 10, high = -10;
  for (int i = 0; i < 600; ++i) {
    // Step takes the absolute time rather than a frame's length, so the dance is driven here
    // without running the app, over ten seconds.
    dance.Step(i * kStep);
    low = std::min(low, boy->localPosition().y);
    high = std::max(high, boy->localPosition().y);
    // Both dancers rise by the same amount from their own baselines: with the boy at -0.9, up 0.1
    // from -1, the girl is at 0.6, up 0.1 from 0.5.
    EXPECT_NEAR(girl->localPosition().y - 0.5f, boy->localPosition().y + 1, 1e-5);
    EXPECT_LE(std::fabs(Tilt(girl)), dance.rotationAmount + 1e-3f);
  }
  EXPECT_NEAR(low, -1, 0.02f);
  // The band lies wholly above the baseline, from -1 up to -1 plus jumpHeight.
  EXPECT_NEAR(high, -1 + dance.jumpHeight, 0.02f);

  dance.danceSpeed = 0;
  // With no speed the time must not matter, so the poses at unrelated moments all equal the
  // baseline.
  for (double t : {1.0, 7.5, 100.0}) {
    dance.Step(t);
    EXPECT_FLOAT_EQ(boy->localPosition().y, -1) << t;
    EXPECT_NEAR(Tilt(boy), 0, 1e-4) << t;
  }
}

} // namespace

namespace {
TEST_F(MotionsTest, AWalkStopsItsOwnWobbleWhenItArrives) {
  engine::Transform *figure = Figure();
  Motions::WalkWobble(figure, 15);
  engine::tween::Scale(figure, 1, 1).SetEase(engine::Ease::InBack);
  // The move lasts one second, while fifteen swings at up to 0.2 seconds each could go on for
  // about three, so arrival has to cut the wobble off. The stop comes first and leaves the figure
  // leaning; the turn then takes another second to bring it upright.
  engine::tween::LocalMove(figure, {3, 0, 0}, 1).OnComplete([figure] {
    Motions::StopMovements(figure);
    Motions::TurnUpright(figure, 1);
  });
  // One second of walking and one of turning fit in 2.2 seconds, with a little to spare.
  Wait(2.2f);
  EXPECT_FALSE(engine::tween::IsTweening(figure));
  EXPECT_NEAR(figure->localPosition().x, 3, 1e-4);
  EXPECT_NEAR(Tilt(figure), 0, 1e-3);
}
} // namespace
