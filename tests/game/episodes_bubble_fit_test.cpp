// Every episode line fits the speech bubble it is typed into: a line that wraps to more rows
// than the bubble's text box holds spills over the bubble's edge, which a writer adding a line
// to content/episodes/lines would not see until the episode plays.
#include "content/episodes/episode_kit.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/episodes/environment_pop_up_script.h"
#include "support/test_app.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

namespace kit = content::episode_kit;

TEST(EpisodeBubbles, EveryLineFitsItsBubble) {
  // The real renderer: the lines are measured in the game's own font.
  std::string error;
  std::unique_ptr<engine::HeadlessPlatform> platform = engine::HeadlessPlatform::Create(&error);
  ASSERT_TRUE(platform) << error;
  testsupport::TestApp app;
  app.app().SetPlatform(platform.get());
  engine::GameObject *root = engine::GameObject::Create("EpisodeRoot");
  engine::Transform *canvas = kit::AddBubbleCanvas(*root);
  int lines = 0;
  const auto folder = std::filesystem::path(STICKERBOOK_SOURCE_DIR) / "content/episodes/lines";
  for (const auto &file : std::filesystem::directory_iterator(folder)) {
    const std::string voice = file.path().stem().string();
    for (const kit::LineGroup &group : kit::ReadEpisodeLines(voice).groups) {
      engine::GameObject *talks = kit::AddBubbleGroup(canvas, voice, group, {});
      for (engine::Transform *bubble : talks->transform()->children()) {
        auto *script = bubble->gameObject()->GetComponent<game::EnvironmentPopUpScript>();
        ASSERT_NE(script, nullptr) << voice << "/" << group.name;
        engine::ui::Text *text = script->dialogueText.get();
        ASSERT_NE(text, nullptr) << voice << "/" << group.name;
        // The group is built switched off, so each bubble's line still sits in its text.
        const engine::Rect box = text->rectTransform()->rect();
        const engine::Vec2 needed = text->PreferredSize();
        EXPECT_LE(needed.y, box.height) << voice << ": \"" << text->text << "\" is too tall";
        EXPECT_LE(needed.x, box.width) << voice << ": \"" << text->text << "\" is too wide";
        ++lines;
      }
    }
  }
  EXPECT_GT(lines, 20) << "the episodes' line files were not read";
  engine::Destroy(root);
  app.Frames(1);
  app.app().SetPlatform(nullptr);
}

} // namespace
