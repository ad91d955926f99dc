// The story level controller in the real "Gameplay" scene, on a fixed-step clock: how each kind
// of level opens, the three-slot rule, makeup skipped, the busy makeup tick, the diary hand-over
// and the talking wobble.
#include "content/books/book_table.h"
#include "content/gameplay/gameplay_scene.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/state/app_constants.h"
#include "game/state/current_data_script.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "monetization/ads/ads_manager.h"
#include "support/test_app.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using game::BookItemTypeMain;
using game::GameManager;
using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;
using Slot = BookItemTypeMain;

using testsupport::kStep;

// Members are built in the order dir, app, log, because the app's trace settings need the folder's
// path. The constructor body then clears the process-wide statics with the app already alive, and
// the destructor body clears them again before those members are taken down. Keep that order when
// adding members.
class LevelTest : public ::testing::Test {
protected:
  LevelTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
  }
  ~LevelTest() override { game::LevelStatics::ResetProcess(); }

  // The scene on saved state `state`, run past the start routine.
  GameManager &Open(int state, int gameCompleted = 0) {
    testsupport::OpenGameplay(app, state, gameCompleted);
    // ASSERT macros need a function that returns void, so a value-returning helper has to use
    // EXPECT here.
    EXPECT_TRUE(GameManager::instance) << "the scene has no level controller";
    return *GameManager::instance;
  }
  // The division is cut to whole frames and one is added, so the wait ends just past the asked
  // time, not just short of it. With a step of 0.25 s, Wait(0.5) would run 3 frames. Checks placed
  // just before a deadline must leave room for that extra frame.
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kStep) + 1); }
  // Reads the trace again on each call, so call it after the action under test; a vector taken
  // earlier does not grow.
  std::vector<nlohmann::json> Records(std::string_view type) {
    return testsupport::TraceRecords(testsupport::TracePath(dir.path()), type);
  }
  // The interstitial requests, leaving out the level start's medium-rectangle hide.
  std::vector<nlohmann::json> Interstitials() {
    auto ads = Records("ad");
    // The lambda sees a const record, where operator[] cannot add a missing key, so an "ad" record
    // has to carry a "format".
    std::erase_if(ads, [](const auto &ad) { return ad["format"] != "Interstitial"; });
    return ads;
  }
  std::vector<std::string> Names(std::string_view type) {
    std::vector<std::string> names;
    // A record without a name adds an empty string instead of being skipped, so the list keeps the
    // length and order of the records.
    for (const auto &record : Records(type)) names.push_back(record.value("name", ""));
    return names;
  }

  // Declared before app, which takes its trace path from this folder; being destroyed after app,
  // it also outlasts whatever the app still writes on its way down.
  testsupport::TempDir dir;
  testsupport::TestApp app{testsupport::TraceConfig(dir.path())};
  engine::LogCapture log;
};

// Unless a test registers a book template, a request for a clothing book ends in this error.
// Counting it therefore shows whether, when and how often a book was asked for.
constexpr const char *kBookFailed = "ERROR: SpawnDressUpBook failed - book is null!";
// The scene's selection screen reports it as it wakes on a level that places the doll directly.
constexpr const char *kDirectStart = "Lv4:DressUp:Start";

// ---- how each kind of level opens -------------------------------------------------------------

struct OpeningCase {
  int state;
  int gameCompleted;
  bool selection; // opens with the doll cards
  // Tells which doll parent should be active, but only together with selection: state 9 sets it
  // with no cards, so both parents must stay inactive.
  bool boy;
  bool book; // asks for the clothing book at once
  // The expected level number, which is not simply the state plus one: state 3 gives 3, 9 gives 8,
  // 14 gives 11 and 15 gives 12.
  int levelNum;
  // Whether exactly one listener, or none, should be waiting on OnMakeUpCompleted after the
  // opening.
  bool levelCompleteListens;
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const OpeningCase &c, std::ostream *os) {
    *os << "state " << c.state << (c.gameCompleted ? " after the story" : "");
  }
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside LevelTest.
class LevelOpening : public LevelTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(LevelOpening, EachKindOfStateOpensItsOwnWay) {
  const OpeningCase c = GetParam();
  // Set to true before the scene opens, so that finding it false afterwards proves the level start
  // changed it.
  Monetization::Runtime::AdsManager::MRecStatus = true; // a panel of the last screen wanted it
  GameManager &gm = Open(c.state, c.gameCompleted);
  EXPECT_FALSE(Monetization::Runtime::AdsManager::MRecStatus) << "every level start hides it";
  Wait(0.5f);
  EXPECT_EQ(GameManager::levelNum, c.levelNum);
  // For state 3 (cards and boy) this expects the female parent off and the male one on; for state
  // 0 without a finished story it is the other way round.
  EXPECT_EQ(gm.femaleCharacter.modelParent->activeSelf(), c.selection && !c.boy);
  EXPECT_EQ(gm.maleCharacter.modelParent->activeSelf(), c.selection && c.boy);
  EXPECT_EQ(log.Count(kBookFailed), c.book ? 1 : 0);
  if (c.book) {
    EXPECT_TRUE(log.Contains("Failed"));
  }
  EXPECT_EQ(GameManager::OnMakeUpCompleted.listenerCount(), c.levelCompleteListens ? 1u : 0u);
  EXPECT_FALSE(game::AppConstants.canFlipBook) << "the book waits for its first-page tutorial";
  EXPECT_FALSE(gm.dressUpBtn->gameObject()->activeSelf());
  if (c.selection) {
    // Raising the event stands in for the player's choice. The rows with cards have book set to
    // false, so the failure count is still 0 here; it must be 0 after 1.9 s and 1 after about 2.1
    // s.
    game::SelectionLink::onModelSelectionFinished.Raise();
    Wait(1.9f);
    EXPECT_EQ(log.Count(kBookFailed), 0);
    Wait(0.2f);
    EXPECT_EQ(log.Count(kBookFailed), 1) << "the book comes 2 s after the doll is chosen";
  }
  // Rows that ask for no book, states 15 and 17, skip this part. The dress-up screen is expected
  // even though the book itself failed to spawn.
  if (c.book || c.selection) {
    Wait(1.1f);
    EXPECT_TRUE(gm.dressUpUi->activeSelf()) << "the dress-up screen comes 1 s after the spawn";
    EXPECT_TRUE(gm.TopUi->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, LevelOpening,
    ::testing::Values(OpeningCase{0, 0, true, false, false, 1, true}, // fresh install: cards
                      OpeningCase{0, 1, false, false, true, 1, true}, // story finished once
                      OpeningCase{3, 0, true, true, false, 3, true},  // the boy of level 3
                      OpeningCase{9, 0, false, true, true, 8, true},  // a boy's half: his book
                      OpeningCase{4, 0, false, false, true, 4, true}, // an ordinary level
                      OpeningCase{14, 0, false, false, true, 11, true},
                      OpeningCase{15, 0, false, false, false, 12, false}, // nail salon
                      OpeningCase{17, 0, false, false, false, 1, false}), // past the story
    [](const auto &info) {
      // Both numbers go into the name because state 0 appears twice, and names within a suite must
      // be unique: State0Completed0 and State0Completed1.
      return "State" + std::to_string(info.param.state) + "Completed" +
             std::to_string(info.param.gameCompleted);
    });

TEST_F(LevelTest, TheNailSalonStartsItsEpisodeAndStartAnalyticsAtOnce) {
  GameManager &gm = Open(15);
  Wait(0.2f);
  EXPECT_TRUE(gm.LevelComplete->activeSelf());
  // The error is the evidence that the episode's environment was requested.
  EXPECT_TRUE(log.Contains("Failed to spawn level environment."));
  const auto progression = Records("progression");
  // ASSERT, not EXPECT, since the lines below index into the vector and must not run on an empty
  // one.
  ASSERT_EQ(progression.size(), 1u);
  EXPECT_EQ(progression[0]["status"], "start");
  EXPECT_EQ(progression[0]["name"], "Lv12");
  const auto events = Records("event");
  ASSERT_EQ(events.size(), 2u);
  // Both sides are parsed JSON, so key order and spacing do not matter. The order of the two
  // events does: the level's start comes before the funnel's.
  EXPECT_EQ(events[0]["json"], nlohmann::json::parse(R"({"Levels":{"Lvl_12":"Start"}})"));
  EXPECT_EQ(events[1]["json"], nlohmann::json::parse(R"({"Start_Funnel":"Lvl_12"})"));
}

TEST_F(LevelTest, AStatePastTheStoryKeepsItsNameBubbleAndSpawnsNothing) {
  GameManager &gm = Open(17);
  // Three seconds outlast the two-second delay before a chosen doll's book, so a late spawn would
  // still be caught.
  Wait(3);
  EXPECT_EQ(gm.levelNameText->text, "Coming Soon");
  EXPECT_EQ(gm.levelDayText->text, "Day 1") << "the level number stays where it was";
  EXPECT_FALSE(log.Contains("Failed"));
  EXPECT_FALSE(gm.dressUpUi->activeSelf());
}

// A book that arrives: the dress-up starts with the book and the level-start analytics; a book
// without its data link is thrown away.
TEST_F(LevelTest, ASpawnedBookStartsTheDressUpOnlyWithItsDataLink) {
  auto catalogue = std::make_shared<game::ItemDataSO>();
  // Templates go in before Open because the level asks for its book during its own start.
  app.app().assets().RegisterTemplate(
      std::string(content::books::kStoryBooks[1].address), [catalogue](engine::GameObject &root) {
        root.AddComponent<game::CurrentDataScript>()->ItemData = catalogue;
      });
  // This template adds nothing to its root, so the spawn succeeds but the book has no
  // CurrentDataScript.
  app.app().assets().RegisterTemplate(std::string(content::books::kStoryBooks[4].address),
                                      [](engine::GameObject &) {});
  engine::GameObject *started = nullptr;
  GameManager::OnDressUpStarted.Add(nullptr, [&](engine::GameObject *book) { started = book; });

  GameManager &gm = Open(1);
  Wait(0.2f);
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(gm.spawnedBook.get(), started);
  // Compares shared pointers: the controller must hold the very catalogue the book carried, not an
  // equal copy.
  EXPECT_EQ(gm.currentItemData, catalogue);
  EXPECT_EQ(Names("progression"), std::vector<std::string>{"Lv2"});
  ASSERT_EQ(Records("event").size(), 2u);
  EXPECT_EQ(Records("event")[0]["json"], nlohmann::json::parse(R"({"Levels":{"Lvl_2":"Start"}})"));

  app.world().LoadScene("Gameplay");
  // The frames below carry out the scene load, so the new level reads this state and not the 1
  // from before.
  GamePrefs::Set(PrefKeys::CurrentLevelState, 4);
  started = nullptr;
  app.Frames(3);
  Wait(0.2f);
  EXPECT_EQ(started, nullptr);
  EXPECT_TRUE(log.Contains("ERROR: CurrentDataScript component not found!"));
  // Asks for the instance again because gm refers to the controller of the scene that was
  // replaced.
  EXPECT_FALSE(GameManager::instance->spawnedBook);
}

// ---- dress-up progress ------------------------------------------------------------------------

TEST_F(LevelTest, ThreeDistinctSlotsCompleteTheDressUpAndARepeatedSlotDoesNot) {
  GameManager &gm = Open(4);
  std::vector<int> progress;
  GameManager::OnDressUpProgressUpdate.Add(nullptr, [&](int count) { progress.push_back(count); });

  // The return value says whether three different slots are filled, while the progress event
  // reports the count so far on each call. Top, Top, Bottom, Shoes therefore gives 1, 1, 2, 3, and
  // only the last call returns true.
  EXPECT_FALSE(gm.IsDressingCompleted(Slot::Top));
  EXPECT_FALSE(gm.IsDressingCompleted(Slot::Top));
  EXPECT_FALSE(gm.IsDressingCompleted(Slot::Bottom));
  EXPECT_FALSE(gm.dressUpBtn->gameObject()->activeSelf());
  EXPECT_TRUE(gm.IsDressingCompleted(Slot::Shoes));
  EXPECT_EQ(progress, (std::vector<int>{1, 1, 2, 3}));
  EXPECT_TRUE(gm.isDressUpCompleted);
  EXPECT_TRUE(gm.dressUpBtn->gameObject()->activeSelf());
  EXPECT_TRUE(gm.dressUpBtn->interactable);
  // The hint is found by position, as child 1 of the button's parent, so reordering those children
  // in the scene breaks this check.
  EXPECT_TRUE(gm.dressUpBtn->transform()->parent()->GetChild(1)->gameObject()->activeSelf())
      << "the pointing hint shows the way";

  EXPECT_TRUE(gm.IsDressingCompleted(Slot::Hair)) << "later stickers only celebrate";
  // Once complete, a further slot still returns true but raises no progress event, so the list
  // stays at four entries.
  EXPECT_EQ(progress.size(), 4u);
  GameManager::OnItemPicked.Raise();
  EXPECT_FALSE(gm.dressUpBtn->transform()->parent()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(LevelTest, TheNailSalonsThirdSlotCompletesItsEpisodeInsteadOfShowingATick) {
  GameManager &gm = Open(15);
  int nailArtDone = 0;
  game::NailSalonLink::OnNailArtComplete.Add(nullptr, [&] { ++nailArtDone; });
  // Three different slots are needed, as in the dress-up, but here the third raises
  // OnNailArtComplete once and leaves the button hidden.
  for (Slot nail : {Slot::ThumbNail, Slot::PointerFingerNail, Slot::MiddleFingerNail})
    gm.IsDressingCompleted(nail);
  EXPECT_EQ(nailArtDone, 1);
  EXPECT_FALSE(gm.dressUpBtn->gameObject()->activeSelf());
}

// ---- the dress-up tick and makeup skipped -----------------------------------------------------

struct SkipCase {
  int state;
  // Seconds from pressing the dress-up tick until OnMakeUpCompleted is raised; 0 means almost at
  // once.
  float delay; // below 0: makeup is played
  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const SkipCase &c, std::ostream *os) { *os << "state " << c.state; }
};

class MakeUpSkip : public LevelTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(MakeUpSkip, LevelOneAndSecondHalvesRunTheMakeUpTickByThemselves) {
  const SkipCase c = GetParam();
  GameManager &gm = Open(c.state);
  int makeUpDone = 0;
  GameManager::OnMakeUpCompleted.Add(nullptr, [&] { ++makeUpDone; });
  // Fills three different slots first, since that is what brings up the button pressed next.
  for (Slot slot : {Slot::Top, Slot::Bottom, Slot::Shoes}) gm.IsDressingCompleted(slot);
  gm.dressUpBtn->onClick.Invoke();
  EXPECT_FALSE(gm.dressUpUi->activeSelf());

  if (c.delay < 0) {
    Wait(1.1f);
    // No makeup book is registered, so this error shows that one was requested; the makeup screen
    // must open all the same.
    EXPECT_TRUE(log.Contains("Failed to spawn makeup book."));
    EXPECT_TRUE(gm.makeUpUi->activeSelf());
    EXPECT_EQ(makeUpDone, 0);
    return;
  }
  // Brackets the delay from both sides: for 0.5 s nothing may have happened after about 0.4 s, and
  // the event must have come once about 0.15 s later.
  if (c.delay > 0) {
    Wait(c.delay - 0.1f);
    EXPECT_EQ(makeUpDone, 0);
  }
  Wait(0.15f);
  EXPECT_EQ(makeUpDone, 1);
  Wait(1);
  EXPECT_TRUE(log.Contains("Failed to spawn level environment.")) << "the episode was asked for";
  EXPECT_FALSE(gm.makeUpUi->activeSelf()) << "no makeup screen on a level without makeup";
  // Looks for a fragment of the error expected in the branch above, so its absence shows that no
  // makeup book was requested.
  EXPECT_FALSE(log.Contains("makeup book"));
}

INSTANTIATE_TEST_SUITE_P(States, MakeUpSkip,
                         ::testing::Values(SkipCase{0, 0}, SkipCase{3, 0.5f}, SkipCase{14, 0.5f},
                                           SkipCase{4, -1}),
                         [](const auto &info) {
                           return "State" + std::to_string(info.param.state);
                         });

TEST_F(LevelTest, TheDressUpTickReportsTheStepAndAsksForItsAdvert) {
  GameManager &gm = Open(4);
  for (Slot slot : {Slot::Top, Slot::Bottom, Slot::Shoes}) gm.IsDressingCompleted(slot);
  gm.dressUpBtn->onClick.Invoke();
  EXPECT_EQ(Names("design"), (std::vector<std::string>{kDirectStart, "Lv4:DressUp:Next"}));
  const auto events = Records("event");
  // The level-start events come with a book that arrives. Here the spawn fails, so the step's own
  // event stands alone.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["json"],
            nlohmann::json::parse(R"({"Levels":{"Lvl_4":{"DressUp":"Complete"}}})"));
  const auto ads = Interstitials();
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_EQ(ads[0]["placement"], "DressUpNextBtn");
}

// ---- makeup progress and the busy makeup tick -------------------------------------------------

TEST_F(LevelTest, MakeUpCountsThreeKindsAndShowsTheTissueAfterTheTube) {
  GameManager &gm = Open(4);
  // The test supplies its own tissue and hides it, so that the controller switching it on can be
  // seen.
  gm.tissueCleanerTr = engine::GameObject::Create("Tissue")->transform();
  gm.tissueCleanerTr->gameObject()->SetActive(false);
  EXPECT_FALSE(gm.IsMakeUpCompleted(Slot::Tube));
  EXPECT_FALSE(gm.tissueCleanerTr->gameObject()->activeSelf());
  EXPECT_FALSE(gm.IsMakeUpCompleted(Slot::EyeShades));
  EXPECT_TRUE(gm.tissueCleanerTr->gameObject()->activeSelf());
  // A repeated kind is not counted: Tube and EyeShades make two, and Lipstick below is the third.
  EXPECT_FALSE(gm.IsMakeUpCompleted(Slot::EyeShades));
  EXPECT_TRUE(gm.IsMakeUpCompleted(Slot::Lipstick));
  EXPECT_TRUE(gm.makeUpBtn->gameObject()->activeSelf());
  EXPECT_TRUE(gm.makeUpBtn->interactable);
}

TEST_F(LevelTest, TheMakeUpTickWaitsWhileALipstickIsMoving) {
  GameManager &gm = Open(4);
  int makeUpDone = 0;
  GameManager::OnMakeUpCompleted.Add(nullptr, [&] { ++makeUpDone; });
  // The makeup stage was never reached in this test, so the screen is opened by hand to make its
  // closing visible.
  gm.makeUpUi->SetActive(true);
  game::AppConstants.IsLipstickBusy = true;
  gm.makeUpBtn->onClick.Invoke();
  // A press while busy must leave no trace at all: no event, no advert, no analytics and no screen
  // change. The same press then has to work in full once the flag clears, so the refused one must
  // not use the button up.
  EXPECT_EQ(makeUpDone, 0);
  EXPECT_TRUE(Interstitials().empty());
  EXPECT_EQ(Names("design"), std::vector<std::string>{kDirectStart});
  EXPECT_TRUE(gm.makeUpUi->activeSelf());

  game::AppConstants.IsLipstickBusy = false;
  gm.makeUpBtn->onClick.Invoke();
  EXPECT_EQ(makeUpDone, 1);
  EXPECT_FALSE(gm.makeUpUi->activeSelf());
  EXPECT_EQ(Names("design"), (std::vector<std::string>{kDirectStart, "Lv4:MakeUp:Next"}));
  ASSERT_EQ(Interstitials().size(), 1u);
  EXPECT_EQ(Interstitials()[0]["placement"], "MakeUpNextBtn");
}

// ---- hints, diary, badges, wobble -------------------------------------------------------------

TEST_F(LevelTest, TheFirstItemOfLevelOneRetiresTheSwipeHintOnce) {
  GameManager &gm = Open(0);
  gm.dragTutorialText->SetActive(true);
  GameManager::OnBookItemPlaced.Raise();
  EXPECT_FALSE(gm.dragTutorialText->activeSelf());
  // The text goes at once, but the flag and the page-turn hint are checked only after a short
  // wait.
  Wait(0.6f);
  EXPECT_TRUE(GameManager::isIndicatorHasShown);
  EXPECT_FALSE(gm.SwipeToTurnPageTutorial);
  // With the listener gone, later items cannot run this step again.
  EXPECT_EQ(GameManager::OnBookItemPlaced.listenerCount(), 0u);
}

// Stands in for the diary and keeps the cards it is handed, in order, as plain pointers it does
// not own.
class FakeDiary : public engine::Behaviour<FakeDiary, game::DiaryLink> {
public:
  void SnapImage(engine::Transform *card) override { filed.push_back(card); }
  std::vector<engine::Transform *> filed;
};

TEST_F(LevelTest, TheDiaryTakesTheCardOnceEvenWhenSomethingIsMissing) {
  GameManager &gm = Open(4);
  game::DiaryLink::Instance = nullptr; // as though the scene had no diary
  // Closing the level-complete screen arms the hand-over and the placement event fires it. Raising
  // the placement event again without a new close must add nothing, which the third raise checks.
  GameManager::OnLevelCompleteScreenClosed.Raise();
  GameManager::OnStoryPlacementStarts.Raise();
  EXPECT_TRUE(log.Contains("MemoryDiary.DiaryController.Instance is null!"));
  EXPECT_EQ(Names("design"), (std::vector<std::string>{kDirectStart, "Lv4:EndCardPlacing_Start"}));
  GameManager::OnStoryPlacementStarts.Raise();
  EXPECT_EQ(Names("design").size(), 2u) << "the hand-over removed itself";

  auto *diary = engine::GameObject::Create("Diary")->AddComponent<FakeDiary>();
  game::DiaryLink::Instance = diary;
  gm.StorySnapingImg = engine::GameObject::Create("Card")->transform();
  GameManager::OnLevelCompleteScreenClosed.Raise();
  GameManager::OnStoryPlacementStarts.Raise();
  // One entry exactly: the earlier attempt without a diary must not have left a second hand-over
  // behind to file the card twice.
  EXPECT_EQ(diary->filed, std::vector<engine::Transform *>{gm.StorySnapingImg.get()});
  // The link is static, so it is cleared here and does not keep pointing at this test's diary.
  game::DiaryLink::Instance.Reset();
}

TEST_F(LevelTest, TheCoinBadgeShowsItsPrice) {
  GameManager &gm = Open(4);
  engine::Transform *sticker = engine::GameObject::Create("Sticker")->transform();
  engine::GameObject *badge = gm.GetCoinIconObject(sticker, 150);
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->activeInHierarchy());
  EXPECT_EQ(badge->transform()->parent(), sticker);
  auto *count =
      badge->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text, "150");
  // The template must still read 0 after a badge priced 150 was made, which shows that the price
  // was written to a copy.
  EXPECT_EQ(gm.coinBadgeTemplate->transform()
                ->GetChild(0)
                ->GetChild(0)
                ->gameObject()
                ->GetComponent<engine::ui::Text>()
                ->text,
            "0")
      << "the template keeps its own text";
}

TEST_F(LevelTest, StoppingTheTalkingWobbleReturnsExactlyToTheSavedPose) {
  GameManager &gm = Open(4);
  engine::Transform *speaker = engine::GameObject::Create("Speaker")->transform();
  // A position and angle away from zero, so that a return to the origin instead of the saved pose
  // would fail.
  speaker->SetLocalPosition({1, 2, 0});
  speaker->SetLocalEulerAngles({0, 0, 10});
  gm.StartCoroutine(gm.StartTalkingAnimation(speaker, 2, true));
  Wait(0.4f);
  EXPECT_NE(speaker->localPosition().y, 2.0f) << "the wobble moves the speaker";
  gm.StopTalkingAnimation(speaker, true);
  Wait(0.6f);
  EXPECT_NEAR(speaker->localPosition().x, 1, 1e-4);
  EXPECT_NEAR(speaker->localPosition().y, 2, 1e-4);
  EXPECT_NEAR(speaker->localEulerAngles().z, 10, 1e-3);
  // A tween left running could move the speaker again after the pose was checked.
  EXPECT_FALSE(engine::tween::IsTweening(speaker));
}

} // namespace

TEST_F(LevelTest, TwoCoinAwardsWithinASecondEachPayTheirOwnAmount) {
  GameManager &gm = Open(4);
  std::vector<int> paid;
  GameManager::coinTextUpdate.Add(nullptr, [&](int coins) { paid.push_back(coins); });
  gm.UpdateCoin(100, {});
  // The second award comes 0.3 s after the first, and the long wait below lets both finish. The
  // result must be 100 then 30, not one sum of 130 nor the later amount twice.
  Wait(0.3f);
  gm.UpdateCoin(30, {});
  Wait(1.5f);
  // The listener holds a reference to the local vector, so it is removed before that vector goes
  // out of scope.
  GameManager::coinTextUpdate.Clear();
  EXPECT_EQ(paid, (std::vector<int>{100, 30}));
}
