// The reward chest: which level announces which tool, once per run, and never on a second half.
#include "doll_fixture.h"
#include "game/makeup/unlock_item_script.h"

namespace dolltest {
namespace {

using game::RewardType;
using game::UnlockItemScript;

// Each call builds a fresh chest, raises one dress-up completion and destroys the chest again, so
// whatever makes a second call in the same test answer differently is kept outside the chest
// object.
class RewardChestTest : public DollTest {
protected:
  // A chest screen whose first child is the panel; true when a dress-up completion shows it.
  bool ShownAfterDressUp(game::GamePlayStates_CurrentStory state, int levelNum) {
    game::StoryProgress.gameStates = state;
    game::StoryProgress.levelNum = levelNum;
    engine::GameObject *root = engine::GameObject::Create("RewardChest");
    engine::GameObject *panel = engine::GameObject::Create("ChestPanel", root->transform());
    // Hidden before the script exists, so an active panel at the end means the completion, or the
    // script's start, switched it on.
    panel->SetActive(false);
    root->AddComponent<UnlockItemScript>();
    // Gives the new component a frame to start; a listener added at start would miss an event
    // raised earlier.
    app.Frames(1);
    GameManager::OnDressUpCompleted.Raise();
    const bool shown = panel->activeSelf();
    engine::Destroy(root);
    // Lets the destroyed chest go before a following call raises the same event.
    app.Frames(1);
    return shown;
  }
};

TEST_F(RewardChestTest, LevelsThreeToFiveAnnounceEyeShadeLashesAndLensesOncePerRun) {
  using S = game::GamePlayStates_CurrentStory;
  // Asking must not use up the announcement: level 3 is looked up here and still has to show its
  // chest below.
  EXPECT_EQ(UnlockItemScript::RewardFor(3), RewardType::EyeShade);
  EXPECT_EQ(UnlockItemScript::RewardFor(4), RewardType::EyeLash);
  EXPECT_EQ(UnlockItemScript::RewardFor(5), RewardType::EyeLens);
  EXPECT_EQ(UnlockItemScript::RewardFor(2), std::nullopt);
  EXPECT_EQ(UnlockItemScript::RewardFor(6), std::nullopt);
  EXPECT_TRUE(ShownAfterDressUp(S::Level3_A, 3));
  EXPECT_FALSE(ShownAfterDressUp(S::Level3_A, 3)) << "a second time in the same run";
  EXPECT_TRUE(ShownAfterDressUp(S::Level4, 4));
  EXPECT_TRUE(ShownAfterDressUp(S::Level5, 5));
  EXPECT_FALSE(ShownAfterDressUp(S::Level6, 6));
}

TEST_F(RewardChestTest, TheSecondHalvesNeverShowIt) {
  using S = game::GamePlayStates_CurrentStory;
  // Level 3 is the telling case: its number has a reward, so the B state has to be what keeps the
  // panel hidden.
  for (auto [state, level] : {std::pair{S::Level3_B, 3}, std::pair{S::Level8_B, 8},
                              std::pair{S::Level9_B, 9}, std::pair{S::Level11_B, 11}})
    EXPECT_FALSE(ShownAfterDressUp(state, level)) << game::StoryStateName(state);
  EXPECT_EQ(UnlockItemScript::RewardFor(3), RewardType::EyeShade) << "level 3's B half used none";
}

} // namespace
} // namespace dolltest
