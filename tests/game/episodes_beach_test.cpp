// The beach episode's press rule on its real template: a press before the drink is offered does
// nothing, the first press after it carries the drink to the doll and back, and later presses do
// nothing more.
#include "content/episodes/episode_cards.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/episodes/environment_beach.h"
#include "game/state/level_statics.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::Environment_Beach;

class BeachTest : public ::testing::Test {
protected:
  BeachTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    testsupport::OpenGameplay(app, 5);
    content::episodes::RegisterEpisodes(engine::Assets::Current());
    engine::Assets::Current().InstantiateAsync("Episodes/Beach");
    app.Frames(2);
  }
  ~BeachTest() override { game::LevelStatics::ResetProcess(); }

  Environment_Beach &Beach() {
    auto *beach = engine::World::Current().FindObjectOfType<Environment_Beach>();
    EXPECT_NE(beach, nullptr) << "the beach template did not build its episode";
    return *beach;
  }
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds * 60) + 1); }
  void Press() {
    engine::InputFeed::Current().PointerDown({540, 1500});
    app.Frame();
    engine::InputFeed::Current().PointerUp({540, 1500});
    app.Frame();
  }

  testsupport::TestApp app;
  engine::LogCapture log;
};

TEST_F(BeachTest, OnlyTheFirstPressAfterTheDrinkIsOfferedCarriesItToTheDollAndBack) {
  Environment_Beach &beach = Beach();
  engine::Transform *drink = beach.drinkObjTr.get();
  ASSERT_NE(drink, nullptr);
  engine::Transform *table = drink->parent();
  const engine::Vec3 onTable = drink->position();

  Press(); // before StartDrinking
  Wait(1.5f);
  EXPECT_EQ(drink->parent(), table);
  EXPECT_FALSE(log.Contains("Play Drink sound here"));
  EXPECT_FALSE(beach.drinkObjHandIndicator->activeSelf());

  beach.StartDrinking();
  EXPECT_TRUE(drink->gameObject()->activeSelf());
  EXPECT_TRUE(beach.drinkObjHandIndicator->activeSelf());
  Press();
  EXPECT_FALSE(beach.drinkObjHandIndicator->activeSelf());
  Press(); // while it flies: nothing more
  Wait(1.1f);
  EXPECT_EQ(drink->parent(), beach.drinkTargetTr.get());
  EXPECT_EQ(log.Count("Play Drink sound here"), 1);

  Wait(3); // the sip (no sound manager here: it lasts nothing), then the jump back
  EXPECT_NEAR(drink->position().x, onTable.x, 1e-3);
  EXPECT_NEAR(drink->position().y, onTable.y, 1e-3);
  EXPECT_TRUE(beach.secondPopUpTr->activeSelf());
  Press();
  Wait(1.5f);
  EXPECT_EQ(log.Count("Play Drink sound here"), 1) << "a later press moved the drink again";
}

} // namespace
