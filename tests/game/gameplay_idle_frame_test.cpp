// A frame of the gameplay scene with nothing happening (the book open, the player idle) must not
// touch the heap once warmed up, nor a coin burst after the first: phones notice garbage and
// hitches. Checked without a renderer and with the software renderer drawing every frame, as
// the window does (the draw path has buffers of its own).
#include "content/book/clothing_book.h"
#include "content/books/book_table.h"
#include "content/economy/coin_objects.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/log.h"
#include "game/economy/over_lay_calling.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "support/alloc_counter.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class GameplayIdleFrame : public ::testing::Test {
protected:
  GameplayIdleFrame() {
    game::LevelStatics::ResetProcess();
    content::books::RegisterBookTemplates(engine::Assets::Current());
    content::book::RegisterClothingBooks(engine::Assets::Current());
  }
  ~GameplayIdleFrame() override {
    run.app().SetPlatform(nullptr);
    game::LevelStatics::ResetProcess();
  }

  // The level-2 book arrives, opens and settles.
  void OpenBook() {
    testsupport::OpenGameplay(run, 1, 0, 8 * 60);
    ASSERT_TRUE(engine::GameObject::Find("Sticker_Jacket_2")) << "the level-2 book is open";
  }
  void AttachRenderer() {
    std::string error;
    platform = engine::HeadlessPlatform::Create(&error);
    ASSERT_TRUE(platform) << error;
    run.app().SetPlatform(platform.get());
  }
  void DrawnFrames(int n) {
    for (int i = 0; i < n; ++i) {
      run.Frame();
      platform->graphics().frames().DrawFrame();
    }
  }
  void CoinBurst() {
    auto &overlay = *game::OverLayCalling::Instance;
    overlay.MoveBucks(overlay.CenterPoint.get());
  }

  // Declared first, so the scene lets go of its textures while the renderer lives.
  std::unique_ptr<engine::HeadlessPlatform> platform;
  testsupport::TestApp run;
  engine::LogCapture log;
};

TEST_F(GameplayIdleFrame, AllocatesNothingOnceTheBookIsOpen) {
  OpenBook();
  EXPECT_EQ(testsupport::CountAllocations([&] { run.Frames(60); }), 0);
}

TEST_F(GameplayIdleFrame, DrawnIdleFramesAndASecondCoinBurstAllocateNothing) {
  AttachRenderer();
  OpenBook();
  content::economy::CreateCoinBurstOverlay();
  DrawnFrames(2);
  EXPECT_EQ(testsupport::CountAllocations([&] { DrawnFrames(30); }), 0) << "idle, drawn";
  CoinBurst(); // the first burst makes its coins; a burst lands within a second
  DrawnFrames(70);
  EXPECT_EQ(testsupport::CountAllocations([&] {
              CoinBurst();
              DrawnFrames(70);
            }),
            0)
      << "a later burst reuses the first one's coins";
}

} // namespace
