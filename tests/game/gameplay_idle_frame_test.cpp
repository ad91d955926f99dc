// A frame of the gameplay scene with nothing happening (the book open, the player idle) must not
// touch the heap once warmed up, nor a coin burst after the first, nor a page turn once every
// page has been seen: phones notice garbage and
// hitches. Checked without a renderer and with the software renderer drawing every frame, as
// the window does (the draw path has buffers of its own).
#include "content/book/clothing_book.h"
#include "content/books/book_table.h"
#include "content/economy/coin_objects.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/headless_platform.h"
#include "engine/core/block_pool.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/book/pages.h"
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
  // One frame, drawn as the window draws every frame, or not.
  void Frame(bool drawn) {
    run.Frame();
    if (drawn) platform->graphics().frames().DrawFrame();
  }
  void DrawnFrames(int n) {
    for (int i = 0; i < n; ++i) Frame(true);
  }
  // A swipe across the book's outer page margin, then the frames until the leaf has turned; the
  // last two, in which the page that left view is put aside, are drawn either way, so the pages
  // in view have their pictures.
  void Turn(bool drawn) {
    engine::InputFeed &input = engine::InputFeed::Current();
    input.PointerDown({1010, 1400});
    Frame(drawn);
    input.PointerMove({630, 1400});
    Frame(drawn);
    input.PointerUp({630, 1400});
    Frame(drawn);
    for (int i = 0; i < 180 && game::Book::Pages::instance->rotate; ++i) Frame(drawn);
    DrawnFrames(2);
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

// Once the pages have come round (each built, put aside and back; the event lists' spare
// listeners grown to the largest page) and one turn has been drawn, a turn drawn as the window
// draws it allocates nothing: not the pages coming back, not their pictures, not the leaf.
TEST_F(GameplayIdleFrame, ADrawnPageTurnOnceThePagesHaveComeRoundAllocatesNothing) {
  AttachRenderer();
  OpenBook();
  DrawnFrames(2);
  const size_t pages = game::Book::Pages::instance->allPagesPath.size();
  ASSERT_GT(pages, 2u);
  for (size_t i = 0; i < 2 * pages; ++i) Turn(false);
  Turn(true); // the drawing pass's buffers grow to a turn's size
  ASSERT_FALSE(game::Book::Pages::instance->rotate) << "the turns finished";
  const long allocations = testsupport::CountAllocations([&] { Turn(true); });
  // Under AddressSanitizer a turn's routine frames are plain allocations (block_pool.h); the
  // turn still runs there, for what the sanitizer sees.
  if (engine::block_pool::kPooled) EXPECT_EQ(allocations, 0);
}

} // namespace
