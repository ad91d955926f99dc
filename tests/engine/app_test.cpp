/*
 * Steps real applications frame by frame and checks what holds at a frame's end: preferences are
 * on disk, queued work and file completions have been delivered, trace records carry game time,
 * and a warmed-up frame allocates nothing. Each test builds its own application, so nothing
 * carries over between them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/app.h"
#include "engine/core/time.h"
#include "engine/io/dispatcher.h"
#include "engine/io/file_service.h"
#include "engine/io/prefs.h"
#include "engine/io/trace.h"
#include "support/alloc_counter.h"
#include "support/test_app.h"

namespace {

std::string ReadAll(const std::filesystem::path &file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace

TEST(AppTest, AValueSetDuringAFrameIsOnDiskWhenTheFrameEnds) {
  testsupport::TestApp run;
  engine::PlayerPrefs::SetInt("CurrentLevelState", 4);
  run.Frame();
  EXPECT_NE(ReadAll(run.dataDir() / "prefs.json").find("\"CurrentLevelState\":4"),
            std::string::npos);
  run.Restart();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevelState"), 4);
}

TEST(AppTest, WorkFromOtherThreadsAndFileCompletionsRunOnTheMainThreadOnTheNextFrame) {
  testsupport::TestApp run;
  bool dispatched = false;
  // Joining here means the action is already queued when the checks below run, so a false flag
  // shows that it waits for a frame.
  std::thread([&] { run.app().dispatcher().Enqueue([&] { dispatched = true; }); }).join();
  auto write = run.app().files().WriteTextAsync(run.dataDir() / "Book_0.json", "{}");
  EXPECT_FALSE(dispatched);
  EXPECT_FALSE(write->isDone());
  run.Frame();
  EXPECT_TRUE(dispatched);
  EXPECT_TRUE(write->isDone()) << "the fixed-step clock makes file work land on the next frame";
  EXPECT_TRUE(write->succeeded());
}

TEST(AppTest, TheTraceStampsRecordsWithGameTime) {
  testsupport::TempDir dir;
  engine::AppConfig config = testsupport::TestConfig(dir.path());
  config.tracePath = dir.path() / "trace.jsonl";
  {
    // The inner scope ends the app before its trace file is read.
    engine::App app(config);
    // Thirty fixed steps make 0.5 s, so one step is 1/60 s.
    app.StepFrames(30);
    engine::Trace::Record("scene", {{"name", "Gameplay"}});
  }
  const auto line = nlohmann::json::parse(ReadAll(dir.path() / "trace.jsonl"));
  EXPECT_EQ(line["type"], "scene");
  EXPECT_NEAR(line["t"].get<double>(), 0.5, 1e-6);
}

namespace {
class Ticker : public engine::Behaviour<Ticker> {
public:
  int frames = 0;
  engine::Routine Tick() {
    for (;;) {
      ++frames;
      co_await engine::WaitFrame();
    }
  }

protected:
  // Adds to the same counter as Tick, so both kinds of per-frame work are exercised.
  void Update() override { ++frames; }
};
} // namespace

TEST(AppTest, AnIdleFrameAllocatesNothingAfterWarmUp) {
  testsupport::TestApp run;
  for (int i = 0; i < 20; ++i) {
    auto *group = engine::GameObject::Create("group");
    for (int j = 0; j < 10; ++j) {
      auto *t = engine::GameObject::Create("item", group->transform())->AddComponent<Ticker>();
      if (j == 0) t->StartCoroutine(t->Tick());
    }
  }
  // The preference write and three frames let first-time allocations happen before counting
  // starts. The ten counted frames then update 200 components and resume 20 coroutines.
  engine::PlayerPrefs::SetInt("warm", 1);
  run.Frames(3);
  EXPECT_EQ(testsupport::CountAllocations([&] { run.Frames(10); }), 0);
}
