// A frame of the gameplay scene with nothing happening (the book open, the player idle) must not
// touch the heap once warmed up: phones notice garbage and hitches.
#include "content/book/clothing_book.h"
#include "content/books/book_table.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/state/app_constants.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "support/alloc_counter.h"

#include <gtest/gtest.h>

TEST(GameplayIdleFrame, AllocatesNothingOnceTheBookIsOpen) {
  game::LevelStatics::ResetProcess();
  testsupport::TestApp run;
  engine::LogCapture log;
  content::books::RegisterBookTemplates(engine::Assets::Current());
  content::book::RegisterClothingBooks(engine::Assets::Current());
  testsupport::OpenGameplay(run, 1, 0, 8 * 60); // the book arrives, opens and settles
  ASSERT_TRUE(engine::GameObject::Find("Sticker_Jacket_2")) << "the level-2 book is open";
  EXPECT_EQ(testsupport::CountAllocations([&] { run.Frames(60); }), 0);
  game::LevelStatics::ResetProcess();
}
