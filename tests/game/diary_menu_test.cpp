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
#include "game/state/game_prefs.h"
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

// The current story, and once the game has been completed (every card looks locked) the first,
// which the second run through the story plays.
TEST(MenuDiary, OpensOnTheCurrentStoryWhoseCardStartsTheLevelOnce) {
  struct Case {
    int levelNum, gameCompleted;
  };
  for (const Case c : {Case{5, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.levelNum);
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    testsupport::TestApp app;
    int plays = 0;
    app.world().RegisterScene("MainMenu", [&plays] {
      engine::GameObject *canvas = engine::ui::CreateCanvas("MainMenuCanvas", {});
      content::diary::AddMenuDiary(canvas->transform(), [&plays] { ++plays; });
    });
    game::StoryProgress.levelNum = c.levelNum;
    game::GamePrefs::Set(game::PrefKeys::GameCompleted, c.gameCompleted);
    app.world().LoadScene("MainMenu");
    app.Frames(3);

    const engine::Transform *spread = game::MemoryDiary::Pages::instance->pageContainer.get();
    ASSERT_EQ(spread->childCount(), 2);
    const auto page = [spread](int side) {
      return spread->GetChild(side)->gameObject()->GetComponent<game::Book::PageNumber>()->number;
    };
    EXPECT_EQ(page(0), c.levelNum);
    EXPECT_EQ(page(1), c.levelNum + 1);

    const engine::ui::PointerEventData press{};
    Card(c.levelNum + 1).OnPointerDown(press); // a story not reached yet
    app.Frames(40);
    EXPECT_EQ(plays, 0);
    Card(c.levelNum).OnPointerDown(press);
    Card(c.levelNum).OnPointerDown(press);
    app.Frames(40); // the card's press wobble, then the level
    EXPECT_EQ(plays, 1);
  }
  game::LevelStatics::ResetProcess();
}

} // namespace
