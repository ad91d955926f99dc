// The makeup tools against a real doll: which busy flag refuses which tool, and the tissue that
// wipes off the most recent kind first. No sound manager runs here, so rubs end at once and the
// tools come back 0.2 s after they were let go; no hand is in the scene.
#include "content/common/ui_kit.h"
#include "doll_fixture.h"
#include "engine/physics2d/collider2d.h"
#include "game/makeup/eye_item_drag_controller.h"
#include "game/makeup/lipstick_drag_script.h"
#include "game/makeup/makeup_statics.h"
#include "game/makeup/palette_brush.h"
#include "game/makeup/tube_and_tissue_drag_controller.h"

#include <ostream>

namespace dolltest {
namespace {

using game::MakeUpTool;

class MakeUpToolsTest : public DollTest {
protected:
  MakeUpToolsTest() {
    game::ResetMakeUpLevelStatics();
    game::StoryProgress.levelNum = 4;
    content::kit::AddCamera({.background = Color(), .orthographicSize = 9.6f});
    Controller();
    doll = &Doll();
    GameManager::instance->modelScript = doll;
  }
  ~MakeUpToolsTest() override { game::ResetMakeUpLevelStatics(); }

  using Color = engine::Color;

  // A tool of type T standing on the doll's layer of `kind`, started.
  template <class T> T &Tool(BookItemType kind) {
    engine::GameObject *go = engine::GameObject::Create("Tool");
    go->AddComponent<engine::SpriteRenderer>();
    T *tool = go->AddComponent<T>();
    tool->bookItemType = kind;
    tool->bookItemTypeMain = game::DefaultSlotOf(kind);
    app.Frames(1);
    engine::Transform *target = nullptr;
    doll->GetMyTargetItem(kind, target);
    go->transform()->SetPosition(target->position());
    return *tool;
  }
  // A press and a release where the tool stands: on its target.
  void Use(game::MakeUpToolBase &tool) {
    tool.OnPointerDown({540, 960});
    tool.OnPointerUp({540, 960});
  }

  ModelScript *doll = nullptr;
};

// ---- which busy flag refuses which tool
// ----------------------------------------------------------

struct BusyCase {
  const char *name;
  MakeUpTool busy; // set before the tool is used
  MakeUpTool tool; // the tool that is used
};
void PrintTo(const BusyCase &c, std::ostream *os) { *os << c.name; }

class MakeUpBusyTest : public MakeUpToolsTest, public ::testing::WithParamInterface<BusyCase> {
protected:
  game::MakeUpToolBase &ToolFor(MakeUpTool tool) {
    switch (tool) {
    case MakeUpTool::TubeOrTissue:
      return Tool<game::TubeAndTissueDragController>(BookItemType::Tube);
    case MakeUpTool::EyeShade: return Tool<game::EyeShadeDragController>(BookItemType::EyeShades);
    case MakeUpTool::FaceBlush: return Tool<game::FaceBlushDragController>(BookItemType::FaceBlush);
    case MakeUpTool::Lipstick: return Tool<game::LipstickDragScript>(BookItemType::Lipstick);
    case MakeUpTool::EyeItem: break;
    }
    return Tool<game::EyeItemDragController>(BookItemType::EyeLashes);
  }
};

// Every tool shares the hands, so a tool at work refuses every other one: the refused tool takes
// no flag and the working tool's flag is still its own when the refused one would have finished.
TEST_P(MakeUpBusyTest, AToolAtWorkRefusesTheOther) {
  game::MakeUpToolBase &tool = ToolFor(GetParam().tool);
  game::SetBusy(GetParam().busy, true);
  Use(tool);
  EXPECT_FALSE(game::BusyFlagOf(GetParam().tool) && GetParam().tool != GetParam().busy);
  Wait(1);
  EXPECT_TRUE(game::BusyFlagOf(GetParam().busy)) << "the working tool's flag was cleared";
  EXPECT_TRUE(doll->ItemToApply.empty()) << "the refused tool applied makeup";
}

INSTANTIATE_TEST_SUITE_P(
    Tools, MakeUpBusyTest,
    ::testing::Values(
        BusyCase{"brush_while_the_lipstick_returns", MakeUpTool::Lipstick, MakeUpTool::FaceBlush},
        BusyCase{"eye_shade_while_the_blush_works", MakeUpTool::FaceBlush, MakeUpTool::EyeShade},
        BusyCase{"lipstick_while_a_brush_works", MakeUpTool::EyeShade, MakeUpTool::Lipstick},
        BusyCase{"tube_while_the_lipstick_works", MakeUpTool::Lipstick, MakeUpTool::TubeOrTissue},
        BusyCase{"lipstick_while_the_tissue_rubs", MakeUpTool::TubeOrTissue, MakeUpTool::Lipstick},
        BusyCase{"eye_sticker_while_a_brush_works", MakeUpTool::EyeShade, MakeUpTool::EyeItem},
        BusyCase{"brush_while_an_eye_sticker_lands", MakeUpTool::EyeItem, MakeUpTool::FaceBlush}),
    [](const auto &info) { return std::string(info.param.name); });

// Free to work, each tool holds its flag while it works and gives it back once it is home.
TEST_F(MakeUpToolsTest, EveryToolGivesItsFlagBackWhenItIsHome) {
  auto check = [this](game::MakeUpToolBase &tool, MakeUpTool flag) {
    Use(tool);
    EXPECT_TRUE(game::BusyFlagOf(flag));
    Wait(2);
    EXPECT_FALSE(game::AnyMakeUpToolBusy());
  };
  check(Tool<game::LipstickDragScript>(BookItemType::Lipstick), MakeUpTool::Lipstick);
  EXPECT_FALSE(game::AppConstants.IsLipstickBusy);
  check(Tool<game::FaceBlushDragController>(BookItemType::FaceBlush), MakeUpTool::FaceBlush);
  check(Tool<game::TubeAndTissueDragController>(BookItemType::Tube), MakeUpTool::TubeOrTissue);
  EXPECT_EQ(doll->ItemToApply.size(), 2u) << "lipstick and blush are on the doll's stack";
}

// A tool taken away mid-work (its page turned away, the book closed) gives its flag back.
TEST_F(MakeUpToolsTest, AToolDisabledMidWorkGivesItsFlagBack) {
  auto &lipstick = Tool<game::LipstickDragScript>(BookItemType::Lipstick);
  Use(lipstick);
  ASSERT_TRUE(game::AppConstants.IsLipstickBusy);
  lipstick.gameObject()->SetActive(false);
  EXPECT_FALSE(game::AnyMakeUpToolBusy());
  EXPECT_FALSE(game::AppConstants.IsLipstickBusy);
}

// ---- the tissue
// -----------------------------------------------------------------------------------

TEST_F(MakeUpToolsTest, TheTissueWipesTheMostRecentKindFirstAndAimsAtItsLayer) {
  auto &tissue = Tool<game::TubeAndTissueDragController>(BookItemType::Tissue);
  doll->ItemToApply.push(BookItemType::Lipstick);
  doll->ItemToApply.push(BookItemType::FaceBlush);
  Use(tissue);
  EXPECT_EQ(tissue.myTargetItem.get(), doll->LayerSprite(DollLayer::FaceBlush)->transform());
  ASSERT_EQ(doll->ItemToApply.size(), 1u);
  EXPECT_EQ(doll->ItemToApply.top(), BookItemType::Lipstick);
  Wait(3.5f);
  EXPECT_EQ(Designs(), std::vector<std::string>{"Lv4:MakeUp:FaceBlush_Remove"});
  Use(tissue);
  Wait(3.5f);
  EXPECT_TRUE(doll->ItemToApply.empty());
  EXPECT_EQ(Designs().back(), "Lv4:MakeUp:Lipstick_Remove");
  // With nothing left it rubs and comes back, wiping nothing.
  Use(tissue);
  EXPECT_TRUE(game::BusyFlagOf(MakeUpTool::TubeOrTissue));
  Wait(3.5f);
  EXPECT_FALSE(game::AnyMakeUpToolBusy());
  EXPECT_EQ(Designs().size(), 2u);
}

} // namespace
} // namespace dolltest
