// One reset per level: a level scene starts from its statics' start values, whatever the level
// before it was doing when it was left.
#include "content/book/clothing_book.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/book/book_item_script.h"
#include "game/book/pages.h"
#include "game/state/app_constants.h"
#include "game/state/level_statics.h"
#include "gameplay_scene_fixture.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

using game::BookItemScript;

// The first free sticker in view once the book has made its opening turn.
BookItemScript *FreeStickerInOpenBook(testsupport::TestApp &app) {
  for (int i = 0; i < 600; ++i, app.Frame()) {
    const game::Book::Pages *book = game::Book::Pages::instance.get();
    if (!book || !book->isBookOpened || book->rotate) continue;
    BookItemScript *found = nullptr;
    app.world().ForEachObject([&found](engine::GameObject &go) {
      auto *sticker = go.GetComponent<BookItemScript>();
      if (!found && sticker && go.activeInHierarchy() && sticker->IsShown() &&
          !sticker->isItemLocked)
        found = sticker;
    });
    if (found) return found;
  }
  return nullptr;
}

// The held sticker's isInUse used to outlive its scene, and every sticker of the next level
// refused its press.
TEST(LevelReset, ALevelStartedAfterAnotherWasLeftMidDragIsNotBlocked) {
  game::LevelStatics::ResetProcess();
  engine::Log::SetEchoToStderr(false);
  testsupport::TestApp app;
  content::book::RegisterClothingBooks(app.app().assets());
  testsupport::OpenGameplay(app, 1); // level 2 opens its book at once
  BookItemScript *held = FreeStickerInOpenBook(app);
  ASSERT_NE(held, nullptr) << "the book never showed a free sticker";
  held->OnPointerDown({540, 1500});
  app.Frames(12);
  ASSERT_TRUE(BookItemScript::isInUse);
  ASSERT_FALSE(game::AppConstants.canFlipBook);

  app.world().LoadScene("Gameplay"); // left mid-drag
  app.Frames(3); // the old scene, its book included, goes at the end of the frame
  BookItemScript *next = FreeStickerInOpenBook(app);
  ASSERT_NE(next, nullptr);
  next->OnPointerDown({540, 1500});
  EXPECT_EQ(next->myImg->sortingLayer, BookItemScript::kHeldLayer) << "the press was taken";
  game::LevelStatics::ResetProcess();
}

} // namespace
