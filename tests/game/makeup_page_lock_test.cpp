// The makeup book's page locks: when a lock stands, which video placement a category asks for,
// and a lifted lock leaving the list of its own side of the page.
#include "doll_fixture.h"
#include "game/book/rotate_book_page.h"
#include "game/makeup/make_up_book_page_lock_script.h"
#include "game/state/game_prefs.h"

#include <ostream>

namespace dolltest {
namespace {

using game::Book::MakeUpBookPageLockScript;

struct LockCase {
  const char *name;
  bool battle, video;
  int number, levelNum;
  int storedKey; // "PageUnlocked_<number>" before the check; 0 for none
  bool locked;
};
void PrintTo(const LockCase &c, std::ostream *os) { *os << c.name; }

class PageLockTest : public DollTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PageLockTest, StandsOnlyUntilItsLevelOrItsVideo) {
  const LockCase &c = GetParam();
  if (c.storedKey) game::GamePrefs::Set(game::PrefKeys::PageUnlocked(c.number), c.storedKey);
  EXPECT_EQ(MakeUpBookPageLockScript::StaysLocked(c.battle, c.video, c.number, c.levelNum),
            c.locked);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, PageLockTest,
    ::testing::Values(LockCase{"level_lock_5_at_level_4", false, false, 5, 4, 0, true},
                      LockCase{"level_lock_5_at_level_5", false, false, 5, 5, 0, false},
                      LockCase{"level_lock_3_at_level_9", false, false, 3, 9, 0, false},
                      LockCase{"video_lock_without_its_key", false, true, 4, 9, 0, true},
                      LockCase{"video_lock_with_its_key", false, true, 4, 1, 1, false},
                      LockCase{"video_lock_with_another_value", false, true, 4, 1, 2, true},
                      LockCase{"battle_opens_a_level_lock", true, false, 5, 1, 0, false},
                      LockCase{"battle_opens_a_video_lock", true, true, 1, 1, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PageLockPlacement, EachVideoCategoryAsksForItsPlacement) {
  EXPECT_EQ(MakeUpBookPageLockScript::PlacementOf(1), "Lipstick");
  EXPECT_EQ(MakeUpBookPageLockScript::PlacementOf(2), "");
  EXPECT_EQ(MakeUpBookPageLockScript::PlacementOf(3), "EyeShade");
  EXPECT_EQ(MakeUpBookPageLockScript::PlacementOf(4), "EyeLash");
  EXPECT_EQ(MakeUpBookPageLockScript::PlacementOf(5), "Lens");
  EXPECT_EQ(MakeUpBookPageLockScript::PlacementOf(6), "");
}

using PageLockSideTest = DollTest;

// A page with a lock on each face; level 4 lifts the level-3 lock of the first side only, which
// leaves that side's list and nothing else.
TEST_F(PageLockSideTest, ALiftedLockLeavesTheListOfItsOwnSide) {
  game::StoryProgress.levelNum = 4;
  engine::GameObject *leaf = engine::GameObject::Create("Leaf");
  leaf->SetActive(false);
  auto *page = leaf->AddComponent<game::Book::RotateBookPage>();
  auto lockOn = [&](const char *face, bool first, int level) {
    engine::GameObject *side = engine::GameObject::Create(face, leaf->transform());
    engine::GameObject *lock = engine::GameObject::Create("Lock", side->transform());
    auto *script = lock->AddComponent<MakeUpBookPageLockScript>();
    script->isFirstPage = first;
    script->myLevelIndexToUnlock = level;
    (first ? page->objectsFirstPage : page->objectsLastPage).emplace_back(lock);
    return lock;
  };
  lockOn("LeftFace", true, 3);
  engine::GameObject *standing = lockOn("RightFace", false, 5);
  leaf->SetActive(true);
  app.Frames(2);
  EXPECT_TRUE(page->objectsFirstPage.empty());
  ASSERT_EQ(page->objectsLastPage.size(), 1u);
  EXPECT_EQ(page->objectsLastPage[0].get(), standing);
  EXPECT_FALSE(log.Contains("parentScript"));
}

// A video lock on the last side of a page, started.
MakeUpBookPageLockScript &VideoLock(testsupport::TestApp &app, game::Book::RotateBookPage *&page) {
  engine::GameObject *leaf = engine::GameObject::Create("Leaf");
  page = leaf->AddComponent<game::Book::RotateBookPage>();
  engine::GameObject *lock = engine::GameObject::Create("VideoLock_1", leaf->transform());
  lock->AddComponent<engine::SpriteRenderer>();
  auto *script = lock->AddComponent<MakeUpBookPageLockScript>();
  script->isVideoUnlock = true;
  script->myLevelIndexToUnlock = 1;
  page->objectsLastPage.emplace_back(lock);
  app.Frames(2);
  return *script;
}

TEST_F(PageLockSideTest, ATapWithNoVideoReadySaysSoAndLeavesTheLock) {
  game::Book::RotateBookPage *page = nullptr;
  MakeUpBookPageLockScript &lock = VideoLock(app, page);
  int notices = 0;
  GameManager::OnVideoNotAvailable.Add(nullptr, [&notices] { ++notices; });
  lock.RewardPageUnlockBtn();
  lock.RewardPageUnlockBtn();
  app.Frames(2);
  EXPECT_EQ(notices, 2);
  EXPECT_FALSE(lock.rewardedAdClicked);
  EXPECT_EQ(page->objectsLastPage.size(), 1u);
  EXPECT_EQ(game::GamePrefs::Get(game::PrefKeys::PageUnlocked(1)), 0);
}

// The reward: the lock fades for a second and goes, leaves its side's list, and the category's
// key opens every later copy of the page.
TEST_F(PageLockSideTest, AGrantedVideoLiftsTheLockForGood) {
  game::Book::RotateBookPage *page = nullptr;
  MakeUpBookPageLockScript &lock = VideoLock(app, page);
  const engine::Ref<MakeUpBookPageLockScript> ref(&lock);
  lock.UnlockPageGranted();
  EXPECT_TRUE(page->objectsLastPage.empty());
  EXPECT_EQ(game::GamePrefs::Get(game::PrefKeys::PageUnlocked(1)), 1);
  Wait(0.5f);
  EXPECT_TRUE(ref) << "the lock fades before it goes";
  Wait(0.7f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(MakeUpBookPageLockScript::StaysLocked(false, true, 1, 1));
}

} // namespace
} // namespace dolltest
