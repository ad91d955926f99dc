// The carrying hands as the scenes build them, on a fixed-step clock: a new hand-in replaces
// the running or pending movement of the drag hand, the big hand lets go of the doll at the end
// of its way out, and the hold and release animations swap the pictures.
#include "content/book/hands/hand_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/book/hands/big_hand_manager.h"
#include "game/book/hands/hand_drag_manager.h"
#include "game/book/hands/make_up_mode_hand.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using engine::Vec3;

using testsupport::kStep;

class HandsTest : public ::testing::Test {
protected:
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kStep + 0.5f)); }
  static void ExpectAt(const engine::Transform *tr, Vec3 where) {
    EXPECT_NEAR(tr->position().x, where.x, 1e-3f);
    EXPECT_NEAR(tr->position().y, where.y, 1e-3f);
  }
  testsupport::TestApp app;
};

// What the drag hand is doing when the second hand-in comes, 0.1 s after the first call.
struct SecondHandInCase {
  const char *name;
  bool firstIsHandOut;
  float handOutDelay;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const SecondHandInCase &c, std::ostream *os) { *os << c.name; }
};

class DragHandSecondHandIn : public HandsTest,
                             public ::testing::WithParamInterface<SecondHandInCase> {};

TEST_P(DragHandSecondHandIn, OnlyTheSecondMovementRuns) {
  const SecondHandInCase c = GetParam();
  engine::GameObject *go = content::book::CreateDragHand();
  app.Frame();
  game::HandDragManager &hand = *game::HandDragManager::instance;
  int firstArrived = 0, secondArrived = 0;
  if (c.firstIsHandOut) {
    hand.FollowItem(0, 0, 0);
    hand.HandOut(c.handOutDelay);
  } else {
    hand.HandIn(Vec3{-3, 4, 0}, [&] { ++firstArrived; });
  }
  Wait(0.1f);
  hand.HandIn(Vec3{2, 1, 0}, [&] { ++secondArrived; });
  Wait(0.15f);
  EXPECT_EQ(firstArrived, 0) << "the first hand-in would have ended by now";
  EXPECT_EQ(secondArrived, 0) << "the second takes its own 0.2 s";
  Wait(0.6f);
  ExpectAt(go->transform(), {2, 1, 0});
  EXPECT_EQ(firstArrived, 0);
  EXPECT_EQ(secondArrived, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragHandSecondHandIn,
                         ::testing::Values(SecondHandInCase{"HandInRunning", false, 0},
                                           SecondHandInCase{"HandOutRunning", true, 0},
                                           SecondHandInCase{"HandOutWaiting", true, 0.25f}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HandsTest, BigHandLetsGoOfTheDollWhenItsWayOutEnds) {
  engine::GameObject *go = content::book::CreateBigHand();
  engine::GameObject *doll = engine::GameObject::Create("Doll");
  doll->transform()->SetPosition({1, 2, 0});
  doll->transform()->SetLocalScale({0.5f, 0.5f, 0.5f}); // as she stands on an episode card
  app.Frame();
  game::BigHandManager &hand = *game::BigHandManager::instance;
  const Vec3 rest = hand.handInitialPos;
  hand.HandIn(Vec3{1, 2, 0});
  Wait(1.1f);
  go->transform()->SetParent(doll->transform());
  hand.HandOut(0);
  Wait(1.9f);
  EXPECT_EQ(go->transform()->parent(), doll->transform()) << "it carries the doll to the end";
  Wait(0.2f);
  EXPECT_EQ(go->transform()->parent(), nullptr);
  const Vec3 p = go->transform()->position();
  EXPECT_NEAR(p.x, rest.x, 1e-3f) << "off screen, wherever the doll stands";
  EXPECT_NEAR(p.y, rest.y, 1e-3f);
  EXPECT_NEAR(p.z, rest.z - 20, 1e-3f);
  EXPECT_NEAR(go->transform()->localScale().x, hand.initialScale.x, 1e-4f);
}

TEST_F(HandsTest, HoldGripsAndReleaseOpensTheHand) {
  engine::GameObject *go = content::book::CreateMakeUpModeHand();
  app.Frame();
  game::MakeUpModeHand &hand = *game::MakeUpModeHand::instance;
  engine::Transform *pose = go->transform()->Find("Hand/Pose");
  ASSERT_TRUE(pose);
  auto shown = [&](const char *picture) { return pose->Find(picture)->gameObject()->activeSelf(); };
  EXPECT_FALSE(hand.myHandObject->activeSelf()) << "hidden at rest";
  EXPECT_EQ(go->transform()->localScale().z, hand.initialScale.z) << "depth is not enlarged";
  hand.HandIn(Vec3{0, 0, 0});
  hand.HandHoldAnim();
  Wait(0.3f);
  EXPECT_TRUE(hand.myHandObject->activeSelf());
  EXPECT_TRUE(shown("Grip"));
  EXPECT_FALSE(shown("Open"));
  hand.HandReleaseAnim();
  Wait(0.3f);
  EXPECT_TRUE(shown("Open"));
  EXPECT_FALSE(shown("Grip"));
}

} // namespace
