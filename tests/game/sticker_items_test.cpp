// Sticker items on a fixed-step clock: real stickers from the book's builder beside a story
// controller that is only a record (never started) and a doll from the real builder.
#include "content/book/sticker_pages.h"
#include "content/dolls/doll_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/book/book_item_script.h"
#include "game/book/doll/doll_links.h"
#include "game/book/doll/model_script.h"
#include "game/book/sticker_drop.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/state/story_progress.h"
#include "game/state/unlock_journal.h"
#include "game/story/game_manager.h"
#include "story_host_record.h"
#include "support/trace_lines.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using game::BookItemScript;
using game::BookItemType;
using game::BookItemTypeMain;
using game::GameManager;
using game::LockType;

// ---- the drop test ------------------------------------------------------------------------------

struct DropCase {
  const char *name;
  float radius;      // 0: exactly the measured distance
  bool nudgedUp;     // the radius just above the measured distance
  engine::Vec3 item; // the target stands at (1, -2, 0)
  bool accepted;
};

class StickerDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(StickerDrop, LandsOnlyStrictlyInsideTheConvertedRadius) {
  testsupport::TestApp app;
  auto *camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 9.6f; // the gameplay camera: 100 pixels to the unit
  const DropCase &c = GetParam();
  const engine::Vec3 target{1, -2, 0};
  float radius = c.radius;
  if (radius == 0) {
    radius = game::DropDistance(*camera, c.item, target);
    if (c.nudgedUp) radius = std::nextafter(radius, 1.0f);
  }
  EXPECT_EQ(game::IsDroppedOnTarget(*camera, c.item, target, radius), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StickerDrop,
    ::testing::Values(
        DropCase{"AtExactlyTheRadius", 0, false, {4, 2, 0}, false},
        DropCase{"JustInside", 0, true, {4, 2, 0}, true},
        // 0.05 through 100 pixels to the unit is 5 world units.
        DropCase{"FourPointNineUnitsAway", game::kDropRadius, false, {5.9f, -2, 0}, true},
        DropCase{"FivePointOneUnitsAway", game::kDropRadius, false, {1, 3.1f, 0}, false},
        DropCase{"DepthIsIgnored", game::kShoesDropRadius, false, {2.5f, -2, 9}, true},
        DropCase{"ShoesAreStricter", game::kShoesDropRadius, false, {3.1f, -2, 0}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- stickers on a page -------------------------------------------------------------------------

class StickerTest : public ::testing::Test {
protected:
  StickerTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
    gm = &testsupport::StoryHostRecord();
    GameManager::gameStates = game::GamePlayStates_CurrentStory::Level2;
    GameManager::levelNum = 2;
    gm->currentItemData = std::make_shared<game::ItemDataSO>();
    gm->currentItemData->bookItemData.resize(8);
    const auto &girl = content::dolls::Dolls().at(1);
    gm->modelScript = content::dolls::CreateDoll(girl, nullptr, {.position = {0, 3, 0}})
                          ->GetComponent<game::ModelScript>();
  }
  ~StickerTest() override { game::LevelStatics::ResetProcess(); }

  // A sticker of `kind` with item index `index` on a fresh face at the bottom of the screen.
  BookItemScript &Sticker(BookItemType kind, int index, LockType lock = LockType::Free) {
    gm->currentItemData->bookItemData.at(static_cast<size_t>(index)).lockType = lock;
    // Built inactive, as a page template is, so the sticker wakes wired.
    engine::GameObject *face = engine::GameObject::Create("Face");
    face->SetActive(false);
    face->transform()->SetPosition({-2, -6, 0});
    const content::book::StickerDef def{
        .kind = kind, .index = index, .stickerSprite = "", .wornSprite = ""};
    content::book::AddStickers(face->transform(), 1, std::span(&def, 1));
    face->SetActive(true);
    app.Frames(1);
    return *face->GetComponentInChildren<BookItemScript>();
  }
  // Press, drag in small moves onto the sticker's doll layer where it is now, and let go.
  void DropOnItsLayer(BookItemScript &sticker) {
    const engine::Vec3 layer = sticker.myTargetItem->position();
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(layer);
    sticker.OnPointerDown({300, 1500});
    app.Frames(12);
    for (int i = 1; i <= 10; ++i) {
      sticker.OnDrag({300 + (screen.x - 300) * i / 10, 1500 + (screen.y - 1500) * i / 10});
      app.Frames(2);
    }
    app.Frames(10);
    sticker.OnPointerUp({screen.x, screen.y});
  }
  void Tap(BookItemScript &sticker) {
    sticker.OnPointerDown({300, 1500});
    app.Frames(12);
    sticker.OnPointerUp({300, 1500});
    app.Frames(2);
  }
  std::vector<nlohmann::json> Trace(const char *type) {
    return testsupport::TraceRecords(testsupport::TracePath(dir.path()), type);
  }

  testsupport::TempDir dir;
  testsupport::TestApp app{testsupport::TraceConfig(dir.path())};
  engine::LogCapture log;
  GameManager *gm = nullptr;
};

// No coin counter is on screen: the spend used to be left to the counter, so the sticker opened
// and the coins stayed.
TEST_F(StickerTest, ACoinLockOpensWithExactlyTheHundredCoinsAndNotWithOneLess) {
  struct Case {
    int coins;
    bool unlocks;
    int left;
  };
  for (const Case c : {Case{100, true, 0}, Case{99, false, 99}}) {
    SCOPED_TRACE(c.coins);
    game::GamePrefs::Set(game::PrefKeys::Coins, c.coins);
    BookItemScript &sticker = Sticker(BookItemType::Bag, 3, LockType::CoinBased);
    ASSERT_TRUE(sticker.isItemLocked);
    ASSERT_TRUE(sticker.coinHudObj == nullptr) << "no badge template in this fixture";
    Tap(sticker);
    EXPECT_EQ(sticker.isItemLocked, !c.unlocks);
    EXPECT_EQ(game::GamePrefs::Get(game::PrefKeys::Coins), c.left);
    EXPECT_EQ(gm->currentItemData->bookItemData[3].lockType,
              c.unlocks ? LockType::Free : LockType::CoinBased);
    const auto toasts = Trace("toast");
    EXPECT_EQ(toasts.size(), c.unlocks ? 0u : 1u);
    if (!toasts.empty()) {
      EXPECT_EQ(toasts.back().value("text", ""), "No coins left! Play more to earn.");
    }
    EXPECT_FALSE(BookItemScript::isInUse);
    EXPECT_TRUE(game::AppConstants.canFlipBook);
  }
}

TEST_F(StickerTest, AVideoLockWithNoVideoReadySaysSoAndStaysLocked) {
  int notices = 0;
  auto counter = engine::GameObject::Create("Counter");
  GameManager::OnVideoNotAvailable.Add(counter->transform(), [&notices] { ++notices; });
  BookItemScript &sticker = Sticker(BookItemType::Hat, 5, LockType::RewardBased);
  Tap(sticker);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(sticker.isItemLocked);
  EXPECT_EQ(gm->currentItemData->bookItemData[5].lockType, LockType::RewardBased);
  EXPECT_FALSE(BookItemScript::isInUse);
}

TEST_F(StickerTest, ASecondStickerPressedWhileOneIsHeldDoesNothing) {
  BookItemScript &held = Sticker(BookItemType::Shoes, 0);
  BookItemScript &other = Sticker(BookItemType::Pants, 1);
  held.OnPointerDown({300, 1500});
  app.Frames(12);
  ASSERT_TRUE(BookItemScript::isInUse);
  other.OnPointerDown({300, 1500});
  other.OnDrag({500, 900});
  other.OnPointerUp({500, 900});
  app.Frames(30);
  EXPECT_EQ(other.transform()->localPosition(), other.initialLocalPosition);
  EXPECT_EQ(other.myImg->sortingLayer, BookItemScript::kOnPageLayer);
  EXPECT_TRUE(BookItemScript::isInUse) << "the held sticker is still being handled";
  EXPECT_FALSE(game::AppConstants.canFlipBook) << "the book stays frozen while one is held";
  EXPECT_EQ(held.myImg->sortingLayer, BookItemScript::kHeldLayer);
}

TEST_F(StickerTest, AStickerDroppedOnItsLayerIsWornAndHidesOnItsPage) {
  BookItemScript &sticker = Sticker(BookItemType::Pants, 1);
  ASSERT_TRUE(sticker.myTargetItem);
  DropOnItsLayer(sticker);
  app.Frames(30);
  EXPECT_EQ(gm->AppliedItemsData.at(BookItemTypeMain::Bottom), 1);
  EXPECT_FALSE(sticker.IsShown());
  EXPECT_EQ(sticker.transform()->localPosition(), sticker.initialLocalPosition);
  EXPECT_FALSE(BookItemScript::isInUse);
  EXPECT_TRUE(game::AppConstants.canFlipBook);
  EXPECT_TRUE(GameManager::DressUpItemPlaced);
}

// The snap used to take the layer's place and scale as they were at the drop: a drop while an
// earlier snap was still running made that mid-flight place the layer's home for good.
TEST_F(StickerTest, ADropWhileTheLayerIsStillMovingSettlesTheLayerWhereItRests) {
  BookItemScript &sticker = Sticker(BookItemType::Pants, 1);
  engine::Transform *layer = sticker.myTargetItem.get();
  ASSERT_TRUE(layer);
  const engine::Vec3 rest = layer->localPosition(), scale = layer->localScale();
  // As an earlier snap would leave it: off its place, a size too big, still tweening.
  engine::tween::LocalMove(layer, rest + engine::Vec3{1.5f, -1, 0}, 5);
  engine::tween::Scale(layer, scale * 1.4f, 5);
  app.Frames(60);
  DropOnItsLayer(sticker);
  app.Frames(40);
  EXPECT_EQ(gm->AppliedItemsData.at(BookItemTypeMain::Bottom), 1) << "the drop was accepted";
  EXPECT_EQ(layer->localPosition(), rest);
  EXPECT_EQ(layer->localScale(), scale);
}

// The reward used to be dropped with the sticker: the video was watched and nothing unlocked.
TEST_F(StickerTest, AVideoRewardArrivingAfterTheStickersPageIsGoneStillUnlocksAndKeepsIt) {
  BookItemScript &sticker = Sticker(BookItemType::Hat, 5, LockType::RewardBased);
  const std::function<void()> reward = sticker.UnlockOnReward();
  engine::Destroy(sticker.transform()->root()->gameObject()); // the page leaves the spread
  app.Frames(2);
  reward();
  EXPECT_EQ(gm->currentItemData->bookItemData[5].lockType, LockType::Free);
  // This fixture has no data manager: the unlock waits in the journal for the next start.
  EXPECT_EQ(game::UnlockJournal::Entries(),
            (std::vector<game::PendingUnlock>{{{game::BookShelf::Story, 1}, 5}}));
  EXPECT_EQ(game::GamePrefs::Get(game::PrefKeys::Coins), 0) << "a reward costs nothing";
  EXPECT_FALSE(BookItemScript::isInUse);
  EXPECT_TRUE(game::AppConstants.canFlipBook);
}

TEST_F(StickerTest, APageBuiltAgainShowsItsWornStickersHidden) {
  gm->AppliedItemsData[BookItemTypeMain::Shoes] = 0;
  gm->AppliedItemsData[BookItemTypeMain::Bottom] = -1;
  EXPECT_FALSE(Sticker(BookItemType::Shoes, 0).IsShown()) << "worn";
  EXPECT_TRUE(Sticker(BookItemType::Pants, 1).IsShown()) << "its slot was freed";
  EXPECT_TRUE(Sticker(BookItemType::Hat, 2).IsShown()) << "nothing worn there";
}

TEST_F(StickerTest, ALargeTopCountsAsAOnePieceExceptOnSecondHalves) {
  struct Case {
    game::GamePlayStates_CurrentStory state;
    BookItemTypeMain slot;
  };
  for (const Case c : {Case{game::GamePlayStates_CurrentStory::Level2, BookItemTypeMain::OnePiece},
                       Case{game::GamePlayStates_CurrentStory::Level8_B, BookItemTypeMain::Top}}) {
    GameManager::gameStates = c.state;
    EXPECT_EQ(Sticker(BookItemType::TopsLarge, 4).bookItemTypeMain, c.slot);
  }
}

} // namespace
