// The real "Gameplay" scene on a fixed-step clock, with the finger driven through the input feed,
// for the doll-selection tests.
#pragma once

#include "content/gameplay/gameplay_scene.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "game/story/selection_manager.h"
#include "gameplay_scene_fixture.h"
#include "monetization/facade/monetization_services.h"
#include "support/test_app.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace selectiontest {

using game::GameManager;
using game::GamePrefs;
using game::SelectionManager;
namespace PrefKeys = game::PrefKeys;
using Remote = Monetization::Runtime::MonetizationServices::Remote;

using testsupport::kStep;

class SelectionTest : public ::testing::Test {
protected:
  SelectionTest() {
    game::LevelStatics::ResetProcess();
    Remote::Reset();
    game::SelectionModelSequence::RegisterDefaults();
    engine::Log::SetEchoToStderr(false);
    engine::ui::EventSystem::Install(app.app()); // card taps go through the colliders
  }
  ~SelectionTest() override {
    engine::InputFeed::Current().Reset();
    game::LevelStatics::ResetProcess();
    Remote::Reset();
  }

  // The scene on saved state `state`, past the level controller's start.
  SelectionManager &Open(int state, int gameCompleted = 0) {
    testsupport::OpenGameplay(app, state, gameCompleted);
    EXPECT_TRUE(GameManager::instance) << "the scene has no level controller";
    SelectionManager *manager = SelectionManager::Instance();
    EXPECT_NE(manager, nullptr) << "the scene has no selection screen";
    return *manager;
  }
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kStep) + 1); }

  // Play-area pixels of a world point, through the scene's camera.
  static engine::Vec2 ScreenOf(engine::Vec3 world) {
    const auto *camera =
        engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Camera>();
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  void Tap(engine::Vec2 at) {
    engine::InputFeed::Current().PointerDown(at);
    app.Frame();
    engine::InputFeed::Current().PointerUp(at);
    app.Frames(2);
  }
  // Presses at `from`, moves to `to` over a few frames, and holds there.
  void PressAndMove(engine::Vec2 from, engine::Vec2 to) {
    engine::InputFeed::Current().PointerDown(from);
    app.Frame();
    engine::InputFeed::Current().PointerMove(to);
    app.Frames(2);
  }
  void Release(engine::Vec2 at) {
    engine::InputFeed::Current().PointerUp(at);
    app.Frames(2);
  }
  game::Model_Ui_Script *Card(const std::string &dollId) {
    engine::GameObject *card = engine::GameObject::Find("Card_" + dollId);
    return card ? card->GetComponent<game::Model_Ui_Script>() : nullptr;
  }
  void TapCard(const std::string &dollId) {
    game::Model_Ui_Script *card = Card(dollId);
    ASSERT_NE(card, nullptr) << "no card for " << dollId;
    Tap(ScreenOf(card->transform()->position()));
  }
  // The doll in the middle, after the punch (0.5 s) and the 2 s journey.
  void ChooseAndCentre(const std::string &dollId) {
    TapCard(dollId);
    Wait(2.7f);
  }
  std::vector<nlohmann::json> Records(std::string_view type) {
    return testsupport::TraceRecords(testsupport::TracePath(dir.path()), type);
  }

  testsupport::TempDir dir;
  testsupport::TestApp app{testsupport::TraceConfig(dir.path())};
  engine::LogCapture log;
};

} // namespace selectiontest
