// The nail salon on the real template: it starts at once with the saved girl's picture, the
// nail-art screen opens only on the press after the hint, and the tick completes the episode once.
#include "content/episodes/nail_salon.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/episodes/environment_nail_salon.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::Environment_NailSalon;

// Opens the gameplay scene on saved state 15 and keeps the salon that the level makes there. The
// reset and both listeners come before the scene opens, because the salon starts during the
// opening and a later listener would miss that start. The tests move the salon on with taps,
// direct calls and a raised event, then read its members, the two counters and the saved level
// state. `salon` is null if the scene's environment is missing or of another type, so each test
// asserts it first.
class NailSalonTest : public ::testing::Test {
protected:
  NailSalonTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    game::GameManager::OnEnvironmentWorkingStart.Add(nullptr, [this] { ++starts; });
    game::GameManager::OnEnvironmentWorkingComplete.Add(nullptr, [this] { ++completions; });
    // Saved before the scene opens, since the salon takes its picture by this value: 2 must give
    // modelsSprite.at(2), the third entry.
    game::GamePrefs::Set(game::PrefKeys::GirlID, 2);
    // The level controller makes the salon itself: the nail salon has no dress-up before it.
    content::episodes::RegisterNailSalon(engine::Assets::Current());
    testsupport::OpenGameplay(app, 15);
    app.Frames(2);
    salon = dynamic_cast<Environment_NailSalon *>(game::EnvironmentBaseClass::Instance());
  }
  ~NailSalonTest() override { game::LevelStatics::ResetProcess(); }

  // Press and release get a frame each, so a tap moves the game on by two frames.
  void Tap() {
    engine::InputFeed::Current().PointerDown({540, 1000});
    app.Frame();
    engine::InputFeed::Current().PointerUp({540, 1000});
    app.Frame();
  }

  testsupport::TestApp app;
  Environment_NailSalon *salon = nullptr;
  int starts = 0, completions = 0;
};

TEST_F(NailSalonTest, StartsAtOnceAndOpensTheNailArtOnlyOnThePressAfterTheHint) {
  ASSERT_NE(salon, nullptr);
  EXPECT_EQ(starts, 1) << "the salon starts when it is made";
  EXPECT_EQ(salon->modelSprite->sprite, salon->modelsSprite.at(2)) << "not the saved girl";
  EXPECT_FALSE(salon->Environment_NailArt_1->activeSelf());
  EXPECT_FALSE(salon->Environment_NailArt_2->activeSelf());
  Tap();
  EXPECT_FALSE(salon->Environment_NailArt_1->activeSelf()) << "a press before the hint counted";

  salon->ShowHandIndicator();
  Tap();
  EXPECT_FALSE(salon->environmentCardTr->gameObject()->activeSelf());
  EXPECT_TRUE(salon->Environment_NailArt_1->activeSelf());
  EXPECT_FALSE(salon->handIndicator->activeSelf());

  salon->NailArtComplete();
  // The repeat must change nothing: completions stays at 1 and the level state goes from 15 to 16,
  // not to 17.
  salon->NailArtComplete(); // the tick pressed twice
  EXPECT_TRUE(salon->Environment_NailArt_2->activeSelf());
  EXPECT_FALSE(salon->Environment_NailArt_1->activeSelf());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(game::GamePrefs::Get(game::PrefKeys::CurrentLevelState), 16);
}

TEST_F(NailSalonTest, AWiredTickWaitsForTheNailArtToolsToFinish) {
  ASSERT_NE(salon, nullptr);
  engine::GameObject *tick = engine::GameObject::Create("Tick");
  salon->nailArtTickBtn = tick->AddComponent<engine::ui::Button>();
  // Switched off by hand, so that only the event raised next can account for the button being
  // interactable at the end.
  salon->nailArtTickBtn->interactable = false;
  game::NailSalonLink::OnNailArtComplete.Raise();
  EXPECT_TRUE(salon->nailArtTickBtn->interactable);
}

} // namespace
