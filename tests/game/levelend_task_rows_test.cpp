// The task-icon rows in the real "Gameplay" scene: which icons each level shows (a table over the
// level states, second halves empty), the steps' row advancing and leaving for the tools' row,
// and the tools' row lighting the page's tool and paying each tool with an icon once.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/economy/coin_wallet.h"
#include "game/levelend/game_tasks_manager.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using game::BookItemType;
using game::GameManager;
using game::GameTasksManager;

class TaskRowsTest : public ::testing::Test {
protected:
  TaskRowsTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
  }
  ~TaskRowsTest() override { game::LevelStatics::ResetProcess(); }

  // The level of saved state `state` with both rows on screen, as the dress-up and makeup
  // screens show them.
  void Open(int state) {
    testsupport::OpenGameplay(app, state);
    GameManager &gm = *GameManager::instance;
    gm.TopUi->SetActive(true);
    gm.makeUpUi->SetActive(true);
    app.Frame();
  }
  static GameTasksManager &Row(const char *name) {
    engine::GameObject *row = engine::GameObject::Find(name);
    EXPECT_NE(row, nullptr) << "no row " << name;
    return *row->GetComponent<GameTasksManager>();
  }
  static GameTasksManager &Steps() { return Row("DressUpTaskIconsRow"); }
  static GameTasksManager &Tools() { return Row("MakeUpTaskIconsRow"); }
  // The icons' pictures in order, "dress story"; "-" for an icon that is green.
  static std::string Names(const std::vector<engine::Ref<engine::ui::Image>> &icons) {
    std::string names;
    for (const auto &icon : icons) {
      if (!names.empty()) names += ' ';
      names += icon ? icon->gameObject()->name().substr(9) : "?"; // after "TaskIcon_"
    }
    return names;
  }
  static std::string Looks(GameTasksManager &row,
                           const std::vector<engine::Ref<engine::ui::Image>> &icons) {
    std::string looks;
    for (const auto &icon : icons) looks += icon->sprite == row.greenSprite ? 'G' : '.';
    return looks;
  }

  testsupport::TestApp app;
  engine::LogCapture log;
};

struct LevelCase {
  const char *name;
  int state;
  const char *steps, *tools;
  friend void PrintTo(const LevelCase &c, std::ostream *os) { *os << c.name; }
};

class TaskRowsPerLevel : public TaskRowsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(TaskRowsPerLevel, ShowTheLevelsStepsAndTools) {
  const LevelCase &c = GetParam();
  Open(c.state);
  EXPECT_EQ(Names(Steps().DressUpIconObjTrList), c.steps);
  EXPECT_EQ(Names(Tools().MakeUpIconObjTrList), c.tools);
  // A second half ignores every event too.
  GameManager::OnTaskUpdated.Raise();
  GameManager::OnMakeUpToolComplete.Raise(BookItemType::Lipstick);
  EXPECT_EQ(Steps().currentTasks, std::string(c.steps).empty() ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    States, TaskRowsPerLevel,
    ::testing::Values(
        LevelCase{"Level1_has_no_row", 0, "", ""},
        LevelCase{"Level2", 1, "dress story", "lipstick blush"},
        LevelCase{"Level3_A", 2, "dress makeup story", "lipstick blush eyeshade"},
        LevelCase{"Level3_B_second_half", 3, "", ""},
        LevelCase{"Level4", 4, "dress makeup story", "lipstick blush eyeshade lashes"},
        LevelCase{"Level6", 6, "dress story", "lipstick blush eyeshade lashes lenses"},
        LevelCase{"Level11_B_second_half", 14, "", ""},
        LevelCase{"Level13", 16, "dress story", "lipstick blush eyeshade lashes lenses"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TaskRowsTest, TheStepsTurnGreenInTurnAndTheRowMakesWayForTheTools) {
  Open(1); // level 2: dress-up, story
  GameTasksManager &steps = Steps();
  GameTasksManager &tools = Tools();
  EXPECT_EQ(Looks(steps, steps.DressUpIconObjTrList), "..");
  GameManager::OnTaskUpdated.Raise(); // the dress-up screen shows
  EXPECT_EQ(Looks(steps, steps.DressUpIconObjTrList), "G.");
  GameManager::OnTaskUpdated.Raise(); // the makeup screen shows: the last step
  EXPECT_EQ(Looks(steps, steps.DressUpIconObjTrList), "GG");
  EXPECT_TRUE(steps.isCompleted);
  app.Frames(60 * 3);
  EXPECT_FALSE(steps.transform()->parent()->gameObject()->activeSelf()) << "the row is gone";
  auto *toolsPlace = tools.gameObject()->GetComponent<engine::ui::RectTransform>();
  EXPECT_NEAR(toolsPlace->anchoredPosition().y, tools.shownY, 0.5f) << "the tools came in";
  GameManager::OnTaskUpdated.Raise();
  EXPECT_EQ(log.Count("Already Completed"), 1);
}

TEST_F(TaskRowsTest, TheToolsRowLightsThePagesToolAndPaysEachToolWithAnIconOnce) {
  Open(1); // level 2: lipstick and blush have icons, eye shade has none
  GameTasksManager &tools = Tools();
  const int before = game::CoinWallet::Balance();
  GameManager::OnMakeUpPageShown.Raise(1);
  app.Frames(65);
  EXPECT_EQ(Looks(tools, tools.MakeUpIconObjTrList), ".G");
  EXPECT_NEAR(tools.MakeUpIconObjTrList[1]->transform()->localScale().x, 1.2f, 0.01f);

  GameManager::OnMakeUpToolComplete.Raise(BookItemType::EyeShades);
  EXPECT_EQ(game::CoinWallet::Balance(), before) << "no icon, no coins";
  GameManager::OnMakeUpToolComplete.Raise(BookItemType::FaceBlush);
  GameManager::OnMakeUpToolComplete.Raise(BookItemType::FaceBlush);
  EXPECT_EQ(game::CoinWallet::Balance() - before, GameTasksManager::kToolCoins);
  engine::Transform *blush = tools.MakeUpIconObjTrList[1]->transform();
  EXPECT_TRUE(blush->GetChild(1)->gameObject()->activeSelf()) << "ticked";
  EXPECT_FALSE(tools.MakeUpIconObjTrList[0]->transform()->GetChild(1)->gameObject()->activeSelf());
  GameManager::OnMakeUpPageShown.Raise(1); // back on the blush page: a done tool stays grey
  EXPECT_EQ(Looks(tools, tools.MakeUpIconObjTrList), "..");
  EXPECT_EQ(tools.numOfMakeUpToolCompleted, 2);
}

} // namespace
