// The diary's snapshot in the preference store: the Base64 PNG round trip, values that cannot be
// read, and only the newest story's snapshot kept.
#include "engine/core/log.h"
#include "engine/io/base64.h"
#include "engine/render/image.h"
#include "game/diary/snapshot_store.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;
namespace Diary = game::MemoryDiary;

class SnapshotStore : public ::testing::Test {
protected:
  SnapshotStore() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
    picture.SetPixel(0, 0, engine::Color::FromBytes(255, 0, 0));
    picture.SetPixel(5, 3, engine::Color::FromBytes(0, 128, 255));
  }
  ~SnapshotStore() override { game::LevelStatics::ResetProcess(); }
  std::vector<uint8_t> Png() const { return *engine::EncodePng(picture); }

  testsupport::TestApp app;
  engine::LogCapture log;
  engine::Image picture{8, 4, engine::Color::White()};
};

TEST_F(SnapshotStore, ASnapshotComesBackPixelForPixel) {
  Diary::StoreSnapshot(3, Png());
  const std::optional<engine::Image> back = Diary::LoadSnapshot(3);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 8);
  EXPECT_EQ(back->height, 4);
  EXPECT_EQ(back->rgba, picture.rgba);
}

TEST_F(SnapshotStore, OnlyTheNewestStoryKeepsItsSnapshot) {
  for (int story = 1; story <= 4; ++story)
    GamePrefs::Set(PrefKeys::SavedSprite(story), engine::Base64Encode(Png()));
  Diary::StoreSnapshot(5, Png());
  for (int story = 1; story <= 4; ++story)
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::SavedSprite(story))) << "story " << story;
  EXPECT_TRUE(Diary::LoadSnapshot(5));
}

TEST_F(SnapshotStore, AValueThatIsNoPngReadsAsMissingAndIsLogged) {
  const std::string good = engine::Base64Encode(Png());
  for (const std::string &bad : {std::string("not base64 at all!"), good.substr(0, good.size() / 2),
                                 engine::Base64Encode(std::vector<uint8_t>{1, 2, 3, 4, 5, 6})}) {
    SCOPED_TRACE(bad.substr(0, 20));
    GamePrefs::Set(PrefKeys::SavedSprite(2), bad);
    EXPECT_FALSE(Diary::LoadSnapshot(2));
    EXPECT_TRUE(log.Contains("cannot be read"));
  }
  EXPECT_FALSE(Diary::LoadSnapshot(9)) << "no value at all";
}

} // namespace
