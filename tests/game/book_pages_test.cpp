// The flip book on a fixed-step clock, with the real clothing-book content: the swipe threshold,
// the ring of pages, turns during turns, the events of the opening and later turns, the face
// switch, the three page objects, a page template that fails, the blocking flags and closing.
#include "content/book/clothing_book.h"
#include "content/gameplay/gameplay_scene.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/book/book_item_script.h"
#include "game/book/book_links.h"
#include "game/book/page_number.h"
#include "game/book/pages.h"
#include "game/book/rotate_book_page.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "story_host_record.h"
#include "support/test_app.h"
#include "support/trace_lines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace {

using game::AppConstants;
using game::GameManager;
namespace Book = game::Book;

using testsupport::kStep;
constexpr float kY = 1500; // the swipes run across the book
constexpr const char *kBook = "Books/Story/Level2";

class BookTest : public ::testing::Test {
protected:
  // The level statics are process-wide and outlast a test, so they are reset before anything reads
  // them. The book templates and the scene are registered before the load, and one frame then runs
  // so that every test starts on a live scene.
  BookTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    content::book::RegisterClothingBooks(app.app().assets());
    app.world().RegisterScene("BookTest", [] {
      engine::GameObject *camera = engine::GameObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      camera->transform()->SetPosition({0, 0, -10});
      camera->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
      testsupport::StoryHostRecord();
    });
    app.world().LoadScene("BookTest");
    app.Frame();
  }
  // This body runs before the members are destroyed, so the static state and the book's instance
  // are cleared while the app still exists.
  ~BookTest() override {
    game::LevelStatics::ResetProcess();
    Book::Pages::instance.Reset();
  }

  // The division is cut to whole frames and one is added, so at least the given time passes and
  // even Wait(0) runs a frame.
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kStep) + 1); }
  // Frames until the turn running now has ended (at most ten seconds).
  void FinishTurn() {
    // The count bounds the wait, so a turn that hangs fails the assertion below instead of
    // blocking the run. The assertion leaves only this helper; the test itself goes on.
    for (int i = 0; i < 600 && pages().rotate; ++i) app.Frame();
    ASSERT_FALSE(pages().rotate) << "the turn never ended";
  }

  // The book at `address`, spawned as the level controller does and run past its opening turn.
  Book::Pages &Open(const std::string &address = kBook) {
    app.app().assets().InstantiateAsync(address);
    // The instance is tested first because it is null until the book has spawned. Being opened is
    // not enough: the opening turn must also have ended, since a swipe made during a turn is
    // ignored.
    for (int i = 0; i < 600 && !(Book::Pages::instance && Book::Pages::instance->isBookOpened &&
                                 !Book::Pages::instance->rotate);
         ++i)
      app.Frame();
    EXPECT_TRUE(Book::Pages::instance && Book::Pages::instance->isBookOpened)
        << "the book never opened";
    return pages();
  }
  Book::Pages &pages() { return *Book::Pages::instance; }

  // The finger goes down at x, then moves by dx on the next frame; it stays down.
  void Swipe(float x, float dx) {
    // The press gets a frame of its own, so the book sees the finger at x before it moves and can
    // measure the travel from there.
    engine::InputFeed::Current().PointerDown({x, kY});
    app.Frame();
    MoveTo(x + dx);
  }
  void MoveTo(float x) {
    engine::InputFeed::Current().PointerMove({x, kY});
    app.Frame();
  }
  void Lift() {
    // Lifting at the current position adds no travel of its own.
    engine::InputFeed::Current().PointerUp(engine::Input::pointerPosition());
    app.Frame();
  }
  void Turn(bool forward) {
    // 300 pixels are over the threshold of 250 either way: the finger goes from 540 to 240 for a
    // forward turn, or to 840 for a turn back.
    Swipe(540, forward ? -300.0f : 300.0f);
    Lift();
    FinishTurn();
  }

  // Child 0 is the left page and child 1 the right. A missing child or one without a page number
  // gives -100, which stays distinct from 0, the number of the cover's lining.
  int Number(int child) {
    engine::Transform *page = pages().pageContainer->GetChild(child);
    const auto *number = page ? page->gameObject()->GetComponent<Book::PageNumber>() : nullptr;
    return number ? number->number : -100;
  }
  // Page objects in the scene; only those in view (active) with `inView`.
  int PageObjects(bool inView = false) {
    // Templates also carry a page number, so they are left out. Without `inView` the count
    // includes hidden pages, which is how a test can tell a kept page from one built again.
    int count = 0;
    app.world().ForEachObject([&](const engine::GameObject &object) {
      if (!object.isTemplate() && object.GetComponent<Book::PageNumber>() &&
          (!inView || object.activeInHierarchy()))
        ++count;
    });
    return count;
  }

  // Declared before the app because the app's trace configuration takes its path. Members are
  // destroyed in reverse order, so the directory also outlives the app that writes there.
  testsupport::TempDir dir;
  testsupport::TestApp app{testsupport::TraceConfig(dir.path())};
  engine::LogCapture log;
};

// ---- the swipe ----------------------------------------------------------------------------------

struct SwipeCase {
  // Signed travel in pixels: a negative value moves the finger left and turns forward.
  float dx;
  bool turns;
  bool forward;
};

// The four cases run on one book, each starting from the spread the last one left. Travel of
// exactly 250 must do nothing in either direction, and 251 must turn.
TEST_F(BookTest, ASwipeMustTravelMoreThanTheThreshold) {
  Open();
  for (const SwipeCase c : {SwipeCase{250, false, false}, SwipeCase{-250, false, true},
                            SwipeCase{251, true, false}, SwipeCase{-251, true, true}}) {
    SCOPED_TRACE(c.dx);
    // Read anew for each case, because earlier cases move the ring: the left page stays 1 for the
    // first two, becomes 5 after the turn back and 1 again after the turn forward.
    const int left = Number(0);
    Swipe(540, c.dx);
    // Checked with the finger still down: passing the threshold starts the turn, not the lift.
    EXPECT_EQ(pages().rotate, c.turns);
    Lift();
    FinishTurn();
    // Round the ring: forward the page after the left one comes over, back the one before.
    constexpr int n = content::book::kPagesPerBook;
    // With n = 5, forward from 5 gives 5 % 5 + 1 = 1, and back from 1 gives (1 + 3) % 5 + 1 = 5.
    // Adding n - 2 instead of subtracting 2 keeps the remainder from going negative, which would
    // yield 0 here.
    const int expected = !c.turns ? left : c.forward ? left % n + 1 : (left + n - 2) % n + 1;
    EXPECT_EQ(Number(0), expected);
  }
}

TEST_F(BookTest, AFingerLeftDownSwipesAgainFromWhereItIsAfterTheTurn) {
  Open();
  Swipe(900, -300); // turns forward: [2, 3]
  ASSERT_TRUE(pages().rotate);
  MoveTo(300);             // another 300 pixels during the turn
  pages().RotateForward(); // and a direct call: both ignored
  FinishTurn();
  // One turn's worth of movement: had the extra travel or the direct call been queued, the spread
  // would have gone on past [2, 3].
  EXPECT_EQ(Number(0), 2);
  EXPECT_EQ(Number(1), 3);

  MoveTo(100); // 800 from the press, but only 200 from where the turn left the finger
  EXPECT_FALSE(pages().rotate);
  // Now 260 pixels from 300, the place where the turn left the finger, so the threshold is passed
  // without a new press.
  MoveTo(40);
  EXPECT_TRUE(pages().rotate);
  FinishTurn();
  EXPECT_EQ(Number(0), 3);
}

struct BlockCase {
  const char *name;
  // Points at the live flag itself, so the loop can set it and put it back.
  bool *flag;
  // The value that forbids turning: false for canFlipBook, true for the busy tools. Its opposite
  // is what the loop restores.
  bool value;
};

TEST_F(BookTest, SwipesAreIgnoredWhileTurnsAreForbiddenOrAToolIsBusy) {
  Open();
  for (const BlockCase c :
       {BlockCase{"canFlipBook", &AppConstants.canFlipBook, false},
        BlockCase{"lipstick", &AppConstants.IsLipstickBusy, true},
        BlockCase{"tube", &game::MakeUpToolFlags::isFaceTubeOrTissueApplying, true},
        BlockCase{"eye item", &game::MakeUpToolFlags::isItemReadyToPlace, true},
        BlockCase{"blush", &game::PaletteToolFlags::IsFaceBlushWorking, true},
        BlockCase{"eye shade", &game::PaletteToolFlags::IsEyeShadeToolApplying, true}}) {
    SCOPED_TRACE(c.name);
    *c.flag = c.value;
    Swipe(540, -400);
    EXPECT_FALSE(pages().rotate);
    // The finger goes up while the flag still blocks, so the 400 pixels already travelled cannot
    // count once turning is allowed again.
    Lift();
    *c.flag = !c.value;
  }
  // The makeup book waits for makeup to start.
  pages().isMakeUpBook = true;
  // All flags of the loop are back to their permitting values here, so only the makeup condition
  // can hold this swipe back.
  Swipe(540, -400);
  EXPECT_FALSE(pages().rotate);
  Lift();
  GameManager::isMakeUpStarted = true;
  // The same swipe now turns, which shows that the earlier ones were stopped by the flags and not
  // by their length or place.
  Swipe(540, -400);
  EXPECT_TRUE(pages().rotate);
}

// ---- the ring and what each turn tells --------------------------------------------------------

TEST_F(BookTest, TurnsGoRoundTheRingAndReportTheLeftPagesPosition) {
  std::vector<int> shown;
  // Added before the book is spawned; otherwise the report of the opening turn would be missed.
  GameManager::OnMakeUpPageShown.Add(nullptr, [&](int position) { shown.push_back(position); });
  Open();
  EXPECT_EQ(shown, std::vector<int>{0}) << "the opening turn turns the first page";
  EXPECT_EQ(Number(0), 1);
  EXPECT_EQ(Number(1), 2);

  struct Step {
    bool forward;
    int left, right;
  };
  static_assert(content::book::kPagesPerBook == 5, "the steps go round a ring of five");
  // Five turns forward pass the wrap from 5 to 1 and end on the first spread [1, 2]. The two turns
  // back then cross the same wrap the other way, to [5, 1] and [4, 5].
  for (const Step step : {Step{true, 2, 3}, Step{true, 3, 4}, Step{true, 4, 5}, Step{true, 5, 1},
                          Step{true, 1, 2}, Step{false, 5, 1}, Step{false, 4, 5}}) {
    SCOPED_TRACE(testing::Message() << (step.forward ? "forward to " : "back to ") << step.left);
    // Emptied before each turn, so the comparison below also fails on a second report or on none.
    shown.clear();
    Turn(step.forward);
    EXPECT_EQ(Number(0), step.left);
    EXPECT_EQ(Number(1), step.right);
    // Page numbers are positions + 1 in this book.
    EXPECT_EQ(shown, std::vector<int>{step.left - 1});
  }
}

TEST_F(BookTest, OnlyTheOpeningTurnStaysQuietAndEveryTurnAsksForItsAdvert) {
  AppConstants.StopAdOnPageFlip = false;
  int picked = 0, flipped = 0;
  GameManager::OnItemPicked.Add(nullptr, [&] { ++picked; });
  GameManager::OnBookPageFlipped.Add(nullptr, [&] { ++flipped; });
  // Sampled after each frame in a loop of its own instead of through Open, because a flag raised
  // for part of the opening turn would be down again by the end.
  bool rotatingSeen = false;
  app.app().assets().InstantiateAsync(kBook);
  for (int i = 0; i < 600 && !(Book::Pages::instance && Book::Pages::instance->isBookOpened &&
                               !Book::Pages::instance->rotate);
       ++i) {
    app.Frame();
    rotatingSeen |= AppConstants.isRotatingBookPage;
  }
  EXPECT_EQ(picked, 0);
  EXPECT_EQ(flipped, 0);
  EXPECT_FALSE(rotatingSeen);
  EXPECT_TRUE(AppConstants.canFlipBook);
  EXPECT_EQ(testsupport::TraceRecords(testsupport::TracePath(dir.path()), "ad").size(), 1u);

  // Not Turn, which would only return after the end: the flags must be seen while the leaf is
  // still moving. The two events come once each, at the start of the turn.
  Swipe(540, -300);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(flipped, 1);
  EXPECT_TRUE(AppConstants.isRotatingBookPage);
  EXPECT_FALSE(AppConstants.canFlipBook);
  Lift();
  FinishTurn();
  EXPECT_FALSE(AppConstants.isRotatingBookPage);
  EXPECT_TRUE(AppConstants.canFlipBook);
  const auto ads = testsupport::TraceRecords(testsupport::TracePath(dir.path()), "ad");
  // Asserted, not expected, because the next line indexes the second record.
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[1]["placement"], "OnPageFlip");

  AppConstants.StopAdOnPageFlip = true;
  Turn(false);
  // Still two records: the opening turn and the forward turn wrote theirs, and the turn back with
  // adverts stopped added none.
  EXPECT_EQ(testsupport::TraceRecords(testsupport::TracePath(dir.path()), "ad").size(), 2u);
}

// ---- the leaf -----------------------------------------------------------------------------------

TEST_F(BookTest, TheLeafShowsItsOtherFaceOnceItIsPastUpright) {
  Open();
  // The turn back starts from the spread the forward one left, so both directions are followed on
  // the same book.
  for (const bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "forward" : "back");
    Swipe(540, forward ? -300.0f : 300.0f);
    Lift();
    engine::Transform *leaf = pages().pag.get();
    const auto *page = leaf->gameObject()->GetComponentInChildren<Book::RotateBookPage>();
    // A forward turn starts at 0 degrees and a turn back at about 179.9. Measured from its own
    // start, the angle grows from 0 in both cases, so one upright limit serves both.
    const engine::Quat start =
        engine::Quat::AngleAxis(forward ? 0.0f : 3.14f * engine::kRad2Deg, {0, 1, 0});
    bool right = page->objectsLastPage[0]->activeSelf();
    EXPECT_EQ(right, forward) << "a leaf turning forward starts on the right with its right face";
    // Half of the turn's 3.14 radians.
    const float upright = 1.57f * engine::kRad2Deg;
    int switches = 0;
    while (pages().rotate) {
      const bool before = right;
      // The angles before and after the frame bracket the switch: it must fall on the very frame
      // in which the leaf passes about 89.95 degrees, neither a frame early nor a frame late. The
      // small tolerance absorbs rounding.
      const float angleBefore = engine::Quat::Angle(start, leaf->localRotation());
      app.Frame();
      right = page->objectsLastPage[0]->activeSelf();
      // Unequal flags rule out both faults at once, two faces showing together and none showing.
      EXPECT_NE(right, page->objectsFirstPage[0]->activeSelf()) << "one face at a time";
      if (right != before) {
        ++switches;
        EXPECT_LE(angleBefore, upright + 1e-3f);
        EXPECT_GT(engine::Quat::Angle(start, leaf->localRotation()), upright - 1e-3f)
            << "switched before the leaf stood upright";
      }
    }
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(right, !forward);
    EXPECT_EQ(page->PageImg->sprite, forward ? page->FirstPage : page->LastPage);
  }
}

TEST_F(BookTest, ManyTurnsBuildEachPageOnceAndKeepTheSpreadInOrder) {
  Open();
  app.Frame();
  EXPECT_EQ(PageObjects(), 2);
  const int templates = static_cast<int>(pages().allPagesPath.size());
  ASSERT_GE(templates, 3) << "the ring must be longer than a spread to bring pages back";
  const engine::Quat onLeft = engine::Quat::AngleAxis(3.14f * engine::kRad2Deg, {0, 1, 0});
  int mostInView = 0;
  // These references turn false when their object is destroyed, so the last check can ask about
  // pages shown many turns ago; raw pointers could not tell.
  std::vector<engine::Ref<engine::GameObject>> shown;
  // From left page 1 this visits 2, 3, 2, 3, 2, 1, 5, 1, 2, 3, 4: reversals straight after a turn,
  // the wrap in both directions, and each page of the ring at least once.
  for (const bool forward :
       {true, true, false, true, false, false, false, true, true, true, true}) {
    Swipe(540, forward ? -300.0f : 300.0f);
    Lift();
    while (pages().rotate) {
      app.Frame();
      mostInView = std::max(mostInView, PageObjects(true));
    }
    app.Frame();
    EXPECT_EQ(PageObjects(true), 2);
    // All pages have been needed by the end, some of them repeatedly, so building a page again on
    // its return would push the count above the number of templates.
    EXPECT_LE(PageObjects(), templates) << "a page that left view is kept, not built again";
    ASSERT_EQ(pages().pageContainer->childCount(), 2);
    for (int side : {0, 1}) shown.emplace_back(pages().pageContainer->GetChild(side)->gameObject());
    // The angle is in degrees. Child order alone would not prove the spread is right: the left
    // page must also lie turned over and the right one flat.
    EXPECT_LT(engine::Quat::Angle(pages().pageContainer->GetChild(0)->localRotation(), onLeft),
              0.2f);
    EXPECT_LT(engine::Quat::Angle(pages().pageContainer->GetChild(1)->localRotation(),
                                  engine::Quat::Identity()),
              0.2f);
  }
  EXPECT_EQ(mostInView, 3) << "the spread and the page coming into view";
  EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](const auto &page) { return bool(page); }))
      << "no page that was shown has been destroyed";
}

// ---- failures and closing -----------------------------------------------------------------------

TEST_F(BookTest, APageTemplateThatFailsEndsTheTurnAndTheBookStaysUsable) {
  app.app().assets().RegisterTemplate("Test/BrokenBook", [](engine::GameObject &root) {
    content::book::BuildClothingBook(root,
                                     {.pageAddresses = {"Books/Story/Level2/Page1", "Missing/Page2",
                                                        "Books/Story/Level2/Page3"}});
  });
  // Open itself expects the book to count as opened, so this already checks that a failed opening
  // turn does not leave it shut.
  Book::Pages &book = Open("Test/BrokenBook");
  EXPECT_TRUE(log.Contains("'Missing/Page2' failed to spawn"));
  EXPECT_FALSE(book.rotate);
  EXPECT_TRUE(AppConstants.canFlipBook);
  EXPECT_EQ(Number(1), 1) << "the turn is undone: the first page is back on the right";

  Turn(true); // the same missing page again, now on a turn after the opening one
  EXPECT_FALSE(book.rotate);
  EXPECT_TRUE(AppConstants.canFlipBook);
  EXPECT_FALSE(AppConstants.isRotatingBookPage);
  EXPECT_EQ(pages().pageContainer->childCount(), 2);

  // Back: the search skips the missing template and finds nothing (the cover's lining is no
  // page of the book), so the last page comes in on the left under the lining turning right.
  Turn(false);
  // The two log texts tell the paths apart: a turn forward reports that the page failed to spawn,
  // the search on a turn back that it failed to load.
  EXPECT_TRUE(log.Contains("'Missing/Page2' failed to load"));
  EXPECT_EQ(Number(0), 3);
  // The lining does carry a page number, 0; no page at all would read as -100.
  EXPECT_EQ(Number(1), 0);
}

TEST_F(BookTest, DressUpCompleteSlidesTheBookOutAndRemovesIt) {
  Open();
  // Taken while the book exists, because after its removal it cannot be reached through the
  // instance any more.
  engine::Ref<engine::GameObject> root = pages().transform()->root()->gameObject();
  GameManager::OnDressUpCompleted.Raise();
  // Together with the shorter wait below this brackets the removal: the book is still sliding
  // after about 1.9 seconds and gone after about 2.1.
  Wait(1.9f);
  EXPECT_TRUE(root);
  EXPECT_TRUE(pages()
                  .transform()
                  ->parent()
                  ->parent()
                  ->gameObject()
                  ->GetComponent<engine::Animator>()
                  ->IsInState("BookOut"));
  Wait(0.2f);
  EXPECT_FALSE(root);
}

} // namespace

// ---- in the level
// ---------------------------------------------------------------------------------

class BookInLevelTest : public BookTest {
protected:
  // Unlike Open, this never spawns the book: the level has to do it by itself, and the loop only
  // steps frames and watches.
  Book::Pages &OpenLevel(int state, int gameCompleted) {
    testsupport::OpenGameplay(app, state, gameCompleted);
    for (int i = 0; i < 600 && !(Book::Pages::instance && Book::Pages::instance->isBookOpened &&
                                 !Book::Pages::instance->rotate);
         ++i) {
      app.Frame();
      // Checked on each frame between spawn and opening, since a flag that was briefly true would
      // allow a swipe under the cover.
      if (Book::Pages::instance && !Book::Pages::instance->isBookOpened) {
        EXPECT_FALSE(AppConstants.canFlipBook) << "no swipe before the book has opened";
      }
    }
    EXPECT_TRUE(GameManager::instance && GameManager::instance->spawnedBook);
    return pages();
  }
};

TEST_F(BookInLevelTest, TheLevelsBookOpensByItselfAndThenTurnsBySwipe) {
  Book::Pages &book = OpenLevel(1, 0);
  EXPECT_EQ(GameManager::instance->spawnedBook.get(), book.transform()->root()->gameObject());
  EXPECT_TRUE(AppConstants.canFlipBook);
  EXPECT_FALSE(book.handIndicator->gameObject()->activeSelf()) << "no tutorial after level 1";
  Turn(true);
  EXPECT_EQ(Number(0), 2);
}

// Level state 0 with the game already completed once: the tutorial still appears on a repeat run.
// The events are raised directly, so no sticker is really dragged.
TEST_F(BookInLevelTest, TheFirstLevelsBookPointsAtAStickerUntilOneIsPlaced) {
  Book::Pages &book = OpenLevel(0, 1);
  ASSERT_TRUE(book.isLevelOneBook);
  EXPECT_TRUE(book.handIndicator->gameObject()->activeSelf());
  EXPECT_TRUE(AppConstants.IndicatorShown);
  EXPECT_TRUE(GameManager::instance->dragTutorialText->activeSelf());

  GameManager::OnItemPicked.Raise();
  EXPECT_FALSE(book.handIndicator->gameObject()->activeSelf());
  // While a sticker is held the book must not flip, or the drag could turn the page; placing it
  // gives flipping back.
  EXPECT_FALSE(AppConstants.canFlipBook);
  GameManager::OnItemDropped.Raise(); // a miss: the hand points again
  EXPECT_TRUE(book.handIndicator->gameObject()->activeSelf());
  GameManager::OnBookItemPlaced.Raise();
  EXPECT_FALSE(book.handIndicator->gameObject()->activeSelf());
  EXPECT_FALSE(book.tutorialIndicatorTr->gameObject()->activeInHierarchy());
  EXPECT_TRUE(AppConstants.canFlipBook);
  Turn(true);
  EXPECT_FALSE(book.handIndicator->gameObject()->activeSelf()) << "shown once per level";
}

// ---- where the stickers are ---------------------------------------------------------------------

namespace {
// The item indices of the stickers showing on the spread, left page first.
std::vector<int> ShownStickers(const Book::Pages &book) {
  // A missing side is skipped, so a spread with one page still gives a list. The indices are
  // sorted, so the result does not depend on the order in which components are found.
  std::vector<int> shown;
  for (int child = 0; child < 2; ++child)
    if (engine::Transform *page = book.pageContainer->GetChild(child))
      for (const auto *item : page->gameObject()->GetComponentsInChildren<game::BookItemScript>())
        shown.push_back(item->myItemIndex);
  std::sort(shown.begin(), shown.end());
  return shown;
}
} // namespace

TEST_F(BookTest, TheCoverHidesNoStickerAndTurningOnFromTheFirstSpreadShowsThemAllInOrder) {
  // Before it opens, the page under the cover shows its right face: it must be blank.
  app.app().assets().InstantiateAsync(kBook);
  // Waits only for the book to exist, not to open, because the page under the closed cover is what
  // is checked first.
  for (int i = 0; i < 600 && !Book::Pages::instance; ++i) app.Frame();
  ASSERT_TRUE(Book::Pages::instance);
  app.Frame();
  EXPECT_EQ(ShownStickers(pages()), std::vector<int>{}) << "a sticker under the title cover";
  for (int i = 0; i < 600 && !(pages().isBookOpened && !pages().rotate); ++i) app.Frame();
  ASSERT_TRUE(pages().isBookOpened);

  std::vector<int> seen;
  // Five spreads of a ring of five bring each page once to the right and once to the left, so both
  // of its faces are read. The stickers are collected before the turn, which puts the first spread
  // in the list.
  for (int spread = 0; spread < content::book::kPagesPerBook; ++spread) {
    for (int index : ShownStickers(pages())) seen.push_back(index);
    Turn(true);
  }
  std::vector<int> all(16);
  std::iota(all.begin(), all.end(), 0);
  // Equality with 0 to 15 means that no sticker is missing, shown on two spreads, or placed on a
  // later spread than a higher index.
  EXPECT_EQ(seen, all) << "the catalogue, spread by spread, from the first spread on";
}
