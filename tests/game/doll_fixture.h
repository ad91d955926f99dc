// A doll from the real builder on a fixed-step clock, beside a story controller that is only a
// record (never started), so a test sees what the doll writes and raises.
#pragma once

#include "content/dolls/doll_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "game/book/doll/doll_links.h"
#include "game/book/doll/model_script.h"
#include "game/state/app_constants.h"
#include "game/state/level_statics.h"
#include "game/state/story_progress.h"
#include "game/story/game_manager.h"
#include "story_host_record.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace dolltest {

using game::BookItemType;
using game::BookItemTypeMain;
using game::DollLayer;
using game::GameManager;
using game::ModelScript;

// A sprite that is only a name: enough to tell layers apart.
inline engine::SpritePtr Marker(std::string name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::move(name);
  return sprite;
}

class DollTest : public ::testing::Test {
protected:
  DollTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
  }
  ~DollTest() override { game::LevelStatics::ResetProcess(); }

  // The story controller as a bare record: its object stays inactive, so it never runs.
  GameManager &Controller() { return testsupport::StoryHostRecord(); }
  ModelScript &Doll(int index = 1) {
    const auto &entry = content::dolls::Dolls().at(static_cast<size_t>(index));
    engine::GameObject *doll = content::dolls::CreateDoll(entry);
    app.Frames(1);
    return *doll->GetComponent<ModelScript>();
  }
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds * 60) + 1); }
  std::vector<std::string> Designs() {
    std::vector<std::string> names;
    for (const auto &r : testsupport::TraceRecords(testsupport::TracePath(dir.path()), "design"))
      names.push_back(r.value("name", r.dump()));
    return names;
  }

  testsupport::TempDir dir;
  testsupport::TestApp app{testsupport::TraceConfig(dir.path())};
  engine::LogCapture log;
};

} // namespace dolltest
