// Where the gameplay screen's hints and labels sit against the book and the doll: the first
// level's drag hint must not hide the stickers it asks for, and the level-name tag must draw
// under the world, so the doll lifted after dressing passes in front of it.
#include "content/book/clothing_book.h"
#include "content/books/book_table.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen_bounds.h"
#include "engine/ui/canvas.h"
#include "game/state/app_constants.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

bool Overlap(const engine::Rect &a, const engine::Rect &b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class GameplayLayout : public ::testing::Test {
protected:
  GameplayLayout() {
    game::ResetAppConstants();
    game::ResetStoryProgress();
    game::GameManager::ResetStatics();
    content::books::RegisterBookTemplates(engine::Assets::Current());
    content::book::RegisterClothingBooks(engine::Assets::Current());
  }
  ~GameplayLayout() override { game::GameManager::ResetStatics(); }

  testsupport::TestApp run;
  engine::LogCapture log;
};

TEST_F(GameplayLayout, TheFirstLevelsDragHintCoversNoSticker) {
  // Level 1 after the story was finished once: the book comes at once, with its tutorial.
  testsupport::OpenGameplay(run, 0, 1, 8 * 60);
  const engine::GameObject *hint = engine::GameObject::Find("DragTutorialText");
  ASSERT_TRUE(hint && hint->activeInHierarchy()) << "the drag hint shows once the book is open";
  const auto hintRect = engine::ScreenRectOf(*hint);
  ASSERT_TRUE(hintRect);
  int frames = 0;
  run.world().ForEachObject([&](const engine::GameObject &object) {
    if (object.isTemplate() || !object.activeInHierarchy() || !object.name().starts_with("Frame_"))
      return;
    ++frames;
    const auto frame = engine::ScreenRectOf(object);
    ASSERT_TRUE(frame);
    EXPECT_FALSE(Overlap(*hintRect, *frame)) << "the hint hides " << object.name();
  });
  EXPECT_EQ(frames, 4) << "the first spread shows four stickers";
}

TEST_F(GameplayLayout, TheLevelNameTagDrawsUnderTheWorld) {
  testsupport::OpenGameplay(run, 1);
  const engine::GameObject *tag = engine::GameObject::Find("LevelNameTag");
  ASSERT_TRUE(tag);
  const auto *canvas = tag->transform()->parent()->gameObject()->GetComponent<engine::ui::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_LT(canvas->rootCanvas()->screenOrder(), 0) << "a backdrop: the lifted doll covers it";
}

} // namespace
