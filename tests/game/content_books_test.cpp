// The authored book catalogues: one per book of both lists, a sticker count the book can lay out,
// and a fair mix of locks.
#include "content/books/book_table.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/state/item_data.h"
#include "game/state/story_state.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace books = content::books;
using game::LockType;

namespace {
struct Mix {
  // The locked counts are parts of `stickers`, not additions to it, and never overlap, as an item
  // has a single lock type.
  int stickers = 0, video = 0, coins = 0;
};
Mix MixOf(std::string_view resource) {
  Mix mix;
  // Written inside the loop header, the temporary holding the catalogue could be destroyed before
  // the first pass, leaving the loop on freed items.
  const auto catalogue = game::LoadItemCatalogue(resource); // outlives the loop
  for (const auto &item : catalogue->bookItemData) {
    ++mix.stickers;
    mix.video += item.lockType == LockType::RewardBased;
    mix.coins += item.lockType == LockType::CoinBased;
  }
  return mix;
}
} // namespace

TEST(BookCatalogues, EveryStoryBookHasAPlayableMixOfLocks) {
  testsupport::TestApp app;
  // Capturing starts before any catalogue is loaded, so a line logged by a load fails the check at
  // the end.
  engine::LogCapture log;
  for (int state = 0; state < books::kStoryBookCount; ++state) {
    const std::string_view book = books::kStoryBooks[static_cast<size_t>(state)].address;
    SCOPED_TRACE(book);
    EXPECT_NE(
        book.find(game::StoryStateName(static_cast<game::GamePlayStates_CurrentStory>(state))),
        std::string_view::npos)
        << "the list is indexed by level state";
    const Mix mix = MixOf(book);
    EXPECT_GE(mix.stickers, 12);
    EXPECT_LE(mix.stickers, 18);
    const bool allFree =
        state == 0 || state == static_cast<int>(game::GamePlayStates_CurrentStory::Level12);
    if (allFree) {
      EXPECT_EQ(mix.video + mix.coins, 0) << "the first level and the nail salon lock nothing";
    } else {
      EXPECT_GE(mix.video, 1);
      EXPECT_GE(mix.coins, 1);
      // At most a third is locked: 12 stickers allow 4 locks and 18 allow 6. Multiplying avoids
      // the rounding of an integer division.
      EXPECT_LE(3 * (mix.video + mix.coins), mix.stickers) << "most stickers stay free";
    }
  }
  // The message is evaluated only on failure, when there is at least one line, so front() is not
  // called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST(BookCatalogues, EveryBattleBookHasAPlayableMixOfLocks) {
  testsupport::TestApp app;
  engine::LogCapture log;
  for (const books::BookEntry &entry : books::kBattleBooks) {
    const std::string_view book = entry.address;
    SCOPED_TRACE(book);
    const Mix mix = MixOf(book);
    EXPECT_GE(mix.stickers, 12);
    EXPECT_LE(mix.stickers, 18);
    // No battle book is exempt: each needs both kinds of lock.
    EXPECT_GE(mix.video, 1);
    EXPECT_GE(mix.coins, 1);
    EXPECT_LE(3 * (mix.video + mix.coins), mix.stickers);
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST(BookCatalogues, AddressesAreDistinctAndRegistered) {
  testsupport::TestApp app;
  books::RegisterBookTemplates(app.app().assets());
  // One set serves both lists, so an address used in a story book and again in a battle book is
  // caught as well.
  std::set<std::string_view> addresses;
  auto check = [&](std::string_view book) {
    EXPECT_TRUE(addresses.insert(book).second) << book;
    EXPECT_TRUE(app.app().assets().HasAddress(book)) << book;
  };
  for (const books::BookEntry &book : books::kStoryBooks) check(book.address);
  for (const books::BookEntry &book : books::kBattleBooks) check(book.address);
  EXPECT_EQ(addresses.size(), 26u);
}
