// The Halloween door on the real template: a press before the hint does nothing, the press after
// it reveals the skeleton and, 3.75 s later, the last lines; a second press or a late hint does
// not play the trick again. The door's knocking animation opens it and brings up the line.
#include "content/episodes/halloween.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/episodes/environment_halloween.h"
#include "game/state/level_statics.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::Environment_Halloween;

constexpr float kHalloweenStep = 1.0f / 60;

class HalloweenTest : public ::testing::Test {
protected:
  HalloweenTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    testsupport::OpenGameplay(app, 12);
    content::episodes::RegisterHalloween(engine::Assets::Current());
    engine::Assets::Current().InstantiateAsync("Episodes/Halloween");
    app.Frames(2);
    episode = dynamic_cast<Environment_Halloween *>(game::EnvironmentBaseClass::Instance());
  }
  ~HalloweenTest() override { game::LevelStatics::ResetProcess(); }

  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kHalloweenStep) + 1); }
  void Tap() {
    engine::InputFeed::Current().PointerDown({540, 1000});
    app.Frame();
    engine::InputFeed::Current().PointerUp({540, 1000});
    app.Frame();
  }
  engine::GameObject &Skeleton() {
    return *episode->doorAnimator->transform()->Find("Skeleton")->gameObject();
  }

  testsupport::TestApp app;
  Environment_Halloween *episode = nullptr;
};

TEST_F(HalloweenTest, TheKnockingOpensTheDoorAndBringsUpTheLine) {
  ASSERT_NE(episode, nullptr);
  episode->EnvironmentTasksStarted();
  engine::GameObject *knocker =
      episode->transform()->Find("EpisodeCard/KnockingFist")->gameObject();
  knocker->SetActive(true); // as the first lines' list does
  Wait(1.4f);
  EXPECT_TRUE(episode->doorAnimator->enabled()) << "the knocking's last event opens the door";
  EXPECT_FALSE(episode->trickOrTreatText->activeSelf());
  Wait(1.5f);
  EXPECT_TRUE(episode->trickOrTreatText->activeSelf());
  EXPECT_FALSE(knocker->activeSelf()) << "the fist leaves when it has knocked";
}

TEST_F(HalloweenTest, OnlyThePressAfterTheHintRevealsTheTrickAndOnlyOnce) {
  ASSERT_NE(episode, nullptr);
  episode->OpenDoor();
  Tap();
  Wait(4);
  EXPECT_FALSE(Skeleton().activeSelf()) << "a press before the hint revealed the trick";
  EXPECT_FALSE(episode->lastPopUp->activeSelf());

  episode->ShowHandIndicator();
  EXPECT_TRUE(episode->handIndicator->activeSelf());
  Tap();
  EXPECT_FALSE(episode->handIndicator->activeSelf());
  Wait(0.5f);
  EXPECT_TRUE(Skeleton().activeSelf()) << "the door's RevealTrick did not play";
  Wait(3);
  EXPECT_FALSE(episode->lastPopUp->activeSelf()) << "the last lines come 3.75 s after the press";
  Wait(0.5f);
  EXPECT_TRUE(episode->lastPopUp->activeSelf());

  episode->ShowHandIndicator(); // a late list
  EXPECT_FALSE(episode->handIndicator->activeSelf());
}

} // namespace
