// The per-frame calls run every frame of every run; when they have nothing to do they must not
// allocate. This file counts the test thread's allocations by replacing the global operator new.
#include "engine/io/dispatcher.h"
#include "engine/io/file_service.h"
#include "engine/io/prefs.h"
#include "engine/io/trace.h"
#include "support/test_app.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
thread_local bool counting = false;
thread_local int allocations = 0;

// Allocations made by `frame` on this thread.
template <class F> int AllocationsIn(F &&frame) {
  allocations = 0;
  counting = true;
  frame();
  counting = false;
  return allocations;
}
} // namespace

void *operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void *p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both deletes too: the sanitizers check that what malloc gave back goes to free. GCC cannot see
// that this new is malloc and would warn at every inlined delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

  EXPECT_EQ(AllocationsIn([&] { frame(true); }), 0);
  EXPECT_EQ(AllocationsIn([&] { frame(false); }), 0);
  engine::Trace::Close();
  EXPECT_EQ(AllocationsIn([&] { frame(true); }), 0) << "with no trace open";
}
