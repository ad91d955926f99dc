// The beach episode's press rule on its real template: a press before the drink is offered does
// nothing, the first press after it carries the drink to the doll and back, and later presses do
// nothing more; her leap into the swim ring keeps her on the episode's card.
#include "content/episodes/episode_cards.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/doll/model_script.h"
#include "game/episodes/environment_beach.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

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

// A leap far above the card leaves the screen: for a second the player sees no doll at all.
TEST_F(BeachTest, TheLeapIntoTheRingKeepsHerOnTheCard) {
  Environment_Beach &beach = Beach();
  Wait(2); // the card has arrived
  engine::GameObject *card = engine::GameObject::Find("EpisodeCard");
  ASSERT_NE(card, nullptr);
  const std::optional<engine::Rect> cardRect = engine::ScreenRectOf(*card);
  ASSERT_TRUE(cardRect);
  // The doll the level dressed (the clothing books are not loaded here).
  game::GameManager *gm = game::GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  engine::GameObject *doll = engine::Instantiate(*gm->femaleCharacter.modelTemplates.at(0));
  gm->modelScript = doll->GetComponent<game::ModelScript>();

  beach.MoveTubeDown();
  float highest = 1e9f; // the smallest top edge of any of her pictures, in screen pixels
  for (int frame = 0; frame < 6 * 60; ++frame) {
    app.Frame();
    for (const auto *picture : doll->GetComponentsInChildren<engine::SpriteRenderer>())
      if (const std::optional<engine::Rect> rect = picture->screenRect())
        highest = std::min(highest, rect->y);
  }
  EXPECT_LT(highest, 1e9f) << "her pictures were never on screen";
  EXPECT_GE(highest, cardRect->y) << "her head rose above the card's top edge";
}

} // namespace
