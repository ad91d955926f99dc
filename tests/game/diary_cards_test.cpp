// The end-of-level diary in the real "Gameplay" scene: which two stories its spread shows, a
// restart after the diary showing the stored snapshot on the finished story's card, the looks
// once the game has been completed, and a story completed once.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/pointer_events.h"
#include "game/book/page_number.h"
#include "game/diary/diary_controller.h"
#include "game/diary/pages.h"
#include "game/diary/snapshot_store.h"
#include "game/diary/story_container.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using game::GameManager;
using game::GamePrefs;
using game::MemoryDiary::DiaryController;
using game::MemoryDiary::Pages;
using game::MemoryDiary::StoryContainer;
namespace PrefKeys = game::PrefKeys;

// The start spread's left and right positions in a ring of 13 leaves: the end-of-level diary
// starts closed on the page before the level's, the menu diary on the level's own.
TEST(DiarySpread, StartsOnTheLevelsPageAndWrapsRoundTheRing) {
  const std::pair<int, int> kClosedLevel1{12, 0}, kClosedLevel5{3, 4}, kMenuLevel5{4, 5},
      kMenuLevel13{12, 0};
  EXPECT_EQ(Pages::StartSpread(1 - 1, 13, true), kClosedLevel1) << "before the first page";
  EXPECT_EQ(Pages::StartSpread(5 - 1, 13, true), kClosedLevel5);
  EXPECT_EQ(Pages::StartSpread(5, 13, false), kMenuLevel5);
  EXPECT_EQ(Pages::StartSpread(13, 13, false), kMenuLevel13) << "past the last page";
}

class DiaryTest : public ::testing::Test {
protected:
  DiaryTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
  }
  ~DiaryTest() override { game::LevelStatics::ResetProcess(); }

  // The diary of saved state `state`, opened as when the snapshot is ready.
  void OpenDiary(int state, int gameCompleted = 0) {
    testsupport::OpenGameplay(app, state, gameCompleted);
    GameManager::OnStoryPlacementStarts.Raise();
    WhileTurning();
  }
  // Steps until the diary has opened and no leaf turns; a few seconds at most.
  void WhileTurning() {
    app.Frames(2); // shown, then its leaves are copied when it starts
    for (int frame = 0; frame < 600; ++frame) {
      const Pages *pages = Pages::instance.get();
      if (pages && pages->IsOpen()) return;
      app.Frame();
    }
    ADD_FAILURE() << "the diary did not open, or its leaf never stopped turning";
  }
  StoryContainer &Card(int story) {
    engine::GameObject *card = engine::GameObject::Find("StoryCard_" + std::to_string(story));
    EXPECT_NE(card, nullptr) << "no card for story " << story;
    return *card->GetComponent<StoryContainer>();
  }
  int DesignCount(const std::string &name) {
    int count = 0;
    for (const auto &record :
         testsupport::TraceRecords(testsupport::TracePath(dir.path()), "design"))
      count += record.value("name", "") == name;
    return count;
  }

  testsupport::TempDir dir;
  testsupport::TestApp app{testsupport::TraceConfig(dir.path())};
  engine::LogCapture log;
};

TEST_F(DiaryTest, ARestartAfterTheDiaryShowsTheStoredSnapshotOnTheFinishedStory) {
  OpenDiary(0); // level 1: story 1 is written with the snapshot its episode left
  engine::Image picture(8, 4, engine::Color::FromBytes(10, 200, 90));
  game::MemoryDiary::OfferEncodedSnapshot(1, *engine::EncodePng(picture));
  GamePrefs::Set(PrefKeys::CurrentLevelState, 1); // as the episode's end stored it
  Card(1).IsPlayedThisLevel();
  app.Frames(2);
  app.Restart();
  OpenDiary(1); // level 2: open on story 2, then one leaf back to story 1
  ASSERT_EQ(GameManager::levelNum, 2);
  Pages::instance->RotateBack();
  WhileTurning();
  StoryContainer &finished = Card(1);
  ASSERT_TRUE(finished.gameObject()->activeSelf());
  ASSERT_TRUE(finished.storyImgContainer->sprite);
  EXPECT_EQ(finished.storyImgContainer->sprite->WorldSize().x * 100, 8) << "not the stored one";
  EXPECT_FALSE(finished.silhoutteObj->activeSelf());
  EXPECT_TRUE(finished.levelCompletedTag->activeSelf());
  EXPECT_EQ(finished.storyTextContainer->text, finished.WholeText());
  StoryContainer &current = Card(2);
  EXPECT_TRUE(current.IsNewLevelToPlayTr->activeSelf());
  EXPECT_TRUE(current.silhoutteObj->activeSelf());
  EXPECT_EQ(DiaryController::Controller()->currentStoryLevel.get(), &current);
}

// Only the latest story keeps its snapshot: an older finished card shows the story's own
// picture, not the silhouette of a story still to play.
TEST_F(DiaryTest, AFinishedStoryWithoutItsSnapshotShowsItsOwnPicture) {
  OpenDiary(1); // level 2, with no snapshot of story 1 stored
  Pages::instance->RotateBack();
  WhileTurning();
  StoryContainer &finished = Card(1);
  ASSERT_TRUE(finished.storyPicture) << "story 1 has no picture of its own";
  EXPECT_EQ(finished.storyImgContainer->sprite, finished.storyPicture);
  EXPECT_FALSE(finished.silhoutteObj->activeSelf()) << "it looks like a story still to play";
  EXPECT_TRUE(finished.levelCompletedTag->activeSelf());
}

// A second run through the story: every card looks locked, and the level's own card still
// takes the snapshot, its story and the way on, as on the first run.
TEST_F(DiaryTest, AfterTheWholeGameEveryCardIsLockedAndTheLevelsOwnIsStillWritten) {
  OpenDiary(0, 1);
  for (int story : {1, 2}) {
    SCOPED_TRACE(story);
    EXPECT_TRUE(Card(story).textPlaceHolderLinesTr->activeSelf());
    EXPECT_FALSE(Card(story).storyTextContainer->gameObject()->activeSelf());
    EXPECT_TRUE(Card(story).IsNewLevelToPlayTr->activeSelf());
  }
  StoryContainer &current = Card(1);
  DiaryController &diary = *DiaryController::Controller();
  ASSERT_EQ(diary.currentStoryLevel.get(), &current) << "the snapshot would wait for ever";
  current.ReadyCurrentStory(); // the snapshot has landed
  EXPECT_FALSE(current.textPlaceHolderLinesTr->activeSelf()) << "under the typed text";
  EXPECT_TRUE(current.storyTextContainer->gameObject()->activeSelf());
  current.HandleStoryCompletion();
  WhileTurning();
  app.Frames(70); // the next story is unlocked a second after the completion
  EXPECT_TRUE(diary.BottomUiBtns->activeSelf());
  EXPECT_EQ(diary.currentStoryLevel.get(), &Card(2));
  EXPECT_FALSE(Card(2).textPlaceHolderLinesTr->activeSelf()) << "the new look";
}

TEST_F(DiaryTest, AStoryCompletesOnceAndThenShowsTheWayOn) {
  OpenDiary(0);
  StoryContainer &current = Card(1);
  DiaryController &diary = *DiaryController::Controller();
  EXPECT_FALSE(diary.BottomUiBtns->activeSelf());
  current.HandleStoryCompletion();
  current.HandleStoryCompletion();
  app.Frame();
  EXPECT_EQ(DesignCount("Lv1:DiaryText_Complete"), 1);
  EXPECT_TRUE(diary.BottomUiBtns->activeSelf());
  EXPECT_FALSE(diary.DollHouseMataBtn->activeSelf()) << "not on level 1";
  EXPECT_TRUE(current.levelCompletedTag->activeSelf());
}

// The leaves of the spread, left and right, by their page numbers.
std::pair<int, int> SpreadPages() {
  const engine::Transform *container = Pages::instance->pageContainer.get();
  const auto number = [container](int side) {
    return container->GetChild(side)->gameObject()->GetComponent<game::Book::PageNumber>()->number;
  };
  EXPECT_EQ(container->childCount(), 2);
  return {number(0), number(1)};
}

// Completing the last story turns onto the first, which becomes the new story; a turn back from
// the first page brings the last one again, as written.
TEST_F(DiaryTest, TheRingOfLeavesWrapsBothWays) {
  OpenDiary(16); // level 13, the last story
  const std::pair<int, int> kOpenOnTheLast{13, 1}, kOnTheFirst{1, 2};
  EXPECT_EQ(SpreadPages(), kOpenOnTheLast);
  Card(13).HandleStoryCompletion();
  WhileTurning();
  app.Frames(70); // the next story is unlocked a second after the completion
  EXPECT_EQ(SpreadPages(), kOnTheFirst);
  StoryContainer &first = Card(1);
  EXPECT_EQ(DiaryController::Controller()->currentStoryLevel.get(), &first);
  EXPECT_TRUE(first.IsNewLevelToPlayTr->activeSelf());
  EXPECT_TRUE(first.silhoutteObj->activeSelf());
  Pages::instance->RotateBack();
  WhileTurning();
  EXPECT_EQ(SpreadPages(), kOpenOnTheLast);
  // The leaf of the written story came back as a new copy: it still shows that story written.
  EXPECT_TRUE(Card(13).levelCompletedTag->activeSelf());
  EXPECT_FALSE(Card(13).IsNewLevelToPlayTr->activeSelf());
  EXPECT_TRUE(Card(1).IsNewLevelToPlayTr->activeSelf());
}

TEST_F(DiaryTest, ATapOnTheTypingStoryCompletesItAndATapElsewhereBlocksNothing) {
  OpenDiary(1); // level 2: the second story stands beside the third
  StoryContainer &current = Card(2);
  const engine::ui::PointerEventData press{};
  Card(3).OnPointerDown(press); // the other card
  EXPECT_FALSE(game::DiaryLink::isStoryClicked);
  current.OnPointerDown(press); // before the story is typed: nothing to skip
  EXPECT_FALSE(game::DiaryLink::isStoryClicked);

  current.IsPlayedThisLevel();
  app.Frames(30);
  ASSERT_GE(current.storyTextContainer->visibleCharacters, 0) << "the story is not typing";
  current.OnPointerDown(press);
  EXPECT_EQ(current.storyTextContainer->visibleCharacters, -1) << "the whole story shows at once";
  current.OnPointerDown(press); // a second tap
  app.Frames(36);
  EXPECT_EQ(DesignCount("Lv2:DiaryText_Complete"), 0) << "completed before 0.7 s";
  app.Frames(12);
  EXPECT_EQ(DesignCount("Lv2:DiaryText_Complete"), 1);
  app.Frames(600); // the typing routine was stopped: no second completion later
  EXPECT_EQ(DesignCount("Lv2:DiaryText_Complete"), 1);
  DiaryController &diary = *DiaryController::Controller();
  EXPECT_TRUE(diary.BottomUiBtns->activeSelf());
  ASSERT_TRUE(diary.DollHouseMataBtn->activeSelf()) << "from level 2 on";
  EXPECT_TRUE(diary.DollHouseMataBtn->transform()->GetChild(0)->gameObject()->activeSelf())
      << "level 2 shows the notice";
}

} // namespace
