// A frame of the gameplay scene with nothing happening (the book open, the player idle) must not
// touch the heap once warmed up: phones notice garbage and hitches.
#include <gtest/gtest.h>

#include "content/books/book_table.h"
#include "content/book/clothing_book.h"
#include "content/gameplay/gameplay_scene.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "support/alloc_counter.h"
#include "support/test_app.h"

TEST(GameplayIdleFrame, AllocatesNothingOnceTheBookIsOpen) {
  game::ResetAppConstants();
  game::ResetStoryProgress();
  game::GameManager::ResetStatics();
  testsupport::TestApp run;
  engine::LogCapture log;
  content::books::RegisterBookTemplates(engine::Assets::Current());
  content::book::RegisterClothingBooks(engine::Assets::Current());
  game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, 1);
  run.world().RegisterScene("Gameplay", content::gameplay::BuildScene);
  run.world().LoadScene("Gameplay");
  run.Frames(8 * 60); // the book arrives, opens and settles
  ASSERT_TRUE(engine::GameObject::Find("Sticker_Short_5")) << "the level-2 book is open";
  EXPECT_EQ(testsupport::CountAllocations([&] { run.Frames(60); }), 0);
  game::GameManager::ResetStatics();
}
