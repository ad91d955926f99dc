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
#include <vector>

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

// Older snapshots left behind by earlier stories, or by the last story of the run before (a
// second run through the story starts again at story 1).
TEST_F(SnapshotStore, OnlyTheNewestStoryKeepsItsSnapshot) {
  struct Case {
    std::vector<int> before;
    int newest;
  };
  for (const Case &c : {Case{{1, 2, 3, 4}, 5}, Case{{13}, 1}, Case{{12, 13}, 13}}) {
    SCOPED_TRACE(c.newest);
    for (int story : c.before)
      GamePrefs::Set(PrefKeys::SavedSprite(story), engine::Base64Encode(Png()));
    Diary::StoreSnapshot(c.newest, Png());
    for (int story = 1; story <= 13; ++story)
      EXPECT_EQ(GamePrefs::Has(PrefKeys::SavedSprite(story)), story == c.newest) << story;
    EXPECT_TRUE(Diary::LoadSnapshot(c.newest));
  }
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
