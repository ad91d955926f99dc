// The per-frame calls run every frame of every run; when they have nothing to do they must not
// allocate.
#include "engine/io/dispatcher.h"
#include "engine/io/file_service.h"
#include "engine/io/prefs.h"
#include "engine/io/trace.h"
#include "support/alloc_counter.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

using testsupport::CountAllocations;

TEST(IoIdleFrame, TheEngineFrameCallsAllocateNothingWhenThereIsNothingToDo) {
  testsupport::TempDir dir;
  engine::Dispatcher dispatcher;
  engine::FileService files;
  engine::PrefsStore prefs(dir.path() / "prefs.json");
  // One busy frame first, so what a first use sets up is not counted as a per-frame cost.
  dispatcher.Enqueue([] {});
  files.WriteTextAsync(dir.path() / "book.json", "{}");
  prefs.SetInt("Level", 1);
  ASSERT_TRUE(engine::Trace::Open(dir.path() / "trace.jsonl"));
  engine::Trace::Record("scene", {{"name", "Book"}});
  const auto frame = [&](bool fixedStep) {
    dispatcher.Drain();
    files.Pump(fixedStep);
    prefs.SaveIfDirty();
    engine::Trace::FlushFrame();
  };
  frame(true);

  EXPECT_EQ(CountAllocations([&] { frame(true); }), 0);
  EXPECT_EQ(CountAllocations([&] { frame(false); }), 0);
  engine::Trace::Close();
  EXPECT_EQ(CountAllocations([&] { frame(true); }), 0) << "with no trace open";
}
