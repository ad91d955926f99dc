// The decorations' pop-in: grown a second after they appear, never shown on a pair's second half.
#include "engine/core/game_object.h"
#include "game/episodes/idle_animation.h"
#include "game/state/level_statics.h"
#include "game/state/story_progress.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using S = game::GamePlayStates_CurrentStory;

struct IdleCase {
  S state;
  bool shown;
  // Prints the state's number, so a failing case can be matched to the enum.
  friend void PrintTo(const IdleCase &c, std::ostream *os) { *os << static_cast<int>(c.state); }
};

class IdleAnimationStates : public ::testing::TestWithParam<IdleCase> {
protected:
  IdleAnimationStates() { game::LevelStatics::ResetProcess(); }
  ~IdleAnimationStates() override { game::LevelStatics::ResetProcess(); }
  testsupport::TestApp app;
};

TEST_P(IdleAnimationStates, PopsInAfterASecondOrStaysHiddenOnASecondHalf) {
  // The state is set before the component is added, so it is in place whenever the component first
  // looks at it.
  game::StoryProgress.gameStates = GetParam().state;
  engine::GameObject *decoration = engine::GameObject::Create("Decoration");
  decoration->AddComponent<game::IdleAnimation>();
  // Thirty frames are half a second, inside the one-second wait: a shown decoration is active but
  // still at scale 0, while a hidden one is already inactive.
  app.Frames(30);
  EXPECT_EQ(decoration->activeSelf(), GetParam().shown);
  if (!GetParam().shown) return;
  EXPECT_EQ(decoration->transform()->localScale().x, 0) << "it waits a second";
  // Ninety frames in all make 1.5 seconds, enough for the wait and the growth to full size.
  app.Frames(60);
  EXPECT_NEAR(decoration->transform()->localScale().x, 1, 1e-4f);
}

// The four second halves stay hidden; a first half and two states without a half suffix pop in.
INSTANTIATE_TEST_SUITE_P(States, IdleAnimationStates,
                         ::testing::Values(IdleCase{S::Level3_B, false},
                                           IdleCase{S::Level8_B, false},
                                           IdleCase{S::Level9_B, false},
                                           IdleCase{S::Level11_B, false},
                                           IdleCase{S::Level3_A, true}, IdleCase{S::Level6, true},
                                           IdleCase{S::Level12, true}));

} // namespace
