// The main menu's diary as the menu builds it (content::diary::AddMenuDiary): open on the level's
// own page, and a tap on the current story's card starts the level, once.
#include "content/diary/diary_screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "game/book/page_number.h"
#include "game/diary/pages.h"
#include "game/diary/story_container.h"
#include "game/state/level_statics.h"
#include "game/state/story_progress.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::MemoryDiary::StoryContainer;

StoryContainer &Card(int story) {
  engine::GameObject *card = engine::GameObject::Find("StoryCard_" + std::to_string(story));
  EXPECT_NE(card, nullptr) << "no card for story " << story;
  return *card->GetComponent<StoryContainer>();
}

TEST(MenuDiary, OpensOnTheCurrentStoryWhoseCardStartsTheLevelOnce) {
  game::LevelStatics::ResetProcess();
  engine::Log::SetEchoToStderr(false);
  testsupport::TestApp app;
  int plays = 0;
  app.world().RegisterScene("MainMenu", [&plays] {
    engine::GameObject *canvas = engine::ui::CreateCanvas("MainMenuCanvas", {});
    content::diary::AddMenuDiary(canvas->transform(), [&plays] { ++plays; });
  });
  game::StoryProgress.levelNum = 5;
  app.world().LoadScene("MainMenu");
  app.Frames(3);

  const engine::Transform *spread = game::MemoryDiary::Pages::instance->pageContainer.get();
  ASSERT_EQ(spread->childCount(), 2);
  EXPECT_EQ(spread->GetChild(0)->gameObject()->GetComponent<game::Book::PageNumber>()->number, 5);
  EXPECT_EQ(spread->GetChild(1)->gameObject()->GetComponent<game::Book::PageNumber>()->number, 6);

  const engine::ui::PointerEventData press{};
  Card(6).OnPointerDown(press); // a story not reached yet
  app.Frames(40);
  EXPECT_EQ(plays, 0);
  Card(5).OnPointerDown(press);
  Card(5).OnPointerDown(press);
  app.Frames(40); // the card's press wobble, then the level
  EXPECT_EQ(plays, 1);
  game::LevelStatics::ResetProcess();
}

} // namespace
