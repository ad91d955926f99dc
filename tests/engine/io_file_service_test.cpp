/*
 * Runs the asynchronous file service against real temporary folders. A request hands back a handle
 * at once and the disk work goes on apart from the caller; the handle turns done, and its callback
 * runs, when the main thread calls Pump. Pump(true) waits for the requested work, Pump(false)
 * takes only what is ready, and Flush waits for the disk without completing anything.
 */
#include "engine/core/log.h"
#include "engine/io/file_service.h"
#include "engine/io/safe_file.h"
#include "support/test_app.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using engine::FileService;

TEST(IoFileService, WritesToOneFileLandInOrderAndALaterReadSeesTheLast) {
  testsupport::TempDir dir;
  FileService files;
  const fs::path book = dir.path() / "book.json", other = dir.path() / "other.json";
  std::vector<std::string> completed;
  for (int i = 0; i < 100; ++i) {
    // Multiples of 3 go to the other file, so its last write is number 99 and the last one to book
    // is number 98.
    const fs::path &target = i % 3 == 0 ? other : book;
    // The callback runs long after this loop step, so i is captured by value; the handle itself is
    // dropped here and the callback must still run.
    files.WriteTextAsync(target, "version " + std::to_string(i))->OnCompleted([&, i] {
      completed.push_back("write " + std::to_string(i));
    });
  }
  auto read = files.ReadTextAsync(book);
  read->OnCompleted([&] { completed.push_back("read"); });

  files.Pump(true);

  ASSERT_TRUE(read->succeeded());
  EXPECT_EQ(read->result(), "version 98");
  EXPECT_EQ(engine::ReadFile(other), "version 99");
  ASSERT_EQ(completed.size(), 101u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(completed[i], "write " + std::to_string(i));
  EXPECT_EQ(completed.back(), "read");
}

TEST(IoFileService, CompletionsRunOnTheMainThreadOnlyInsidePump) {
  testsupport::TempDir dir;
  FileService files;
  auto write = files.WriteTextAsync(dir.path() / "a.json", "{}");
  // A default id matches no running thread, so the last check also fails if the callback never
  // ran.
  std::thread::id completedOn;
  write->OnCompleted([&] { completedOn = std::this_thread::get_id(); });

  files.Flush();
  EXPECT_TRUE(fs::exists(dir.path() / "a.json")) << "Flush waits for the I/O";
  EXPECT_FALSE(write->isDone()) << "but completing is Pump's job";

  files.Pump(true);
  EXPECT_TRUE(write->succeeded());
  EXPECT_EQ(completedOn, std::this_thread::get_id());
}

// The App pumps at the start of each frame, before the updates ask for more: each link of a chain
// of reads asked for from completions must finish exactly one frame after the previous one.
TEST(IoFileService, AWaitingPumpCompletesWhatEachFrameAskedForInTheNextFrame) {
  testsupport::TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomically(dir.path() / "page.txt", "page"));
  FileService files;
  std::vector<int> completedInFrame;
  int frame = 0;
  // The callbacks use this function by reference, so it has to outlive the pumps below.
  std::function<void()> askNext = [&] {
    files.ReadTextAsync(dir.path() / "page.txt")->OnCompleted([&] {
      completedInFrame.push_back(frame);
      // The size already counts this completion: the fifth sees 5 < 5 fail and ends the chain.
      if (completedInFrame.size() < 5) askNext();
      // A completion that takes a while gives the worker time to finish the read it just asked
      // for: still, that one belongs to the next frame.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
  };
  askNext(); // frame 0's updates

  // Three frames more than the chain needs, to show that nothing completes late or twice.
  for (frame = 1; frame <= 8; ++frame) files.Pump(true);

  EXPECT_EQ(completedInFrame, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(IoFileService, ANonWaitingPumpCompletesOnceTheWorkerIsDone) {
  testsupport::TempDir dir;
  FileService files;
  auto write = files.WriteTextAsync(dir.path() / "a.json", "{}");
  // The bound turns a stuck worker into a failed test after some ten seconds instead of a hang.
  for (int i = 0; i < 10000 && !write->isDone(); ++i) {
    files.Pump(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(write->succeeded());
}

TEST(IoFileService, AMissingFileFailsQuietlyAnUnreadableOneFailsWithAWarning) {
  testsupport::TempDir dir;
  FileService files;
  engine::LogCapture log;
  auto missing = files.ReadTextAsync(dir.path() / "book_7.json");
  // A folder exists but has no text to read, which fails even for root.
  auto folder = files.ReadTextAsync(dir.path());
  files.Pump(true);

  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->succeeded());
  EXPECT_FALSE(folder->succeeded());
  // Two reads failed but only one line was logged: the missing file stays silent.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
  EXPECT_TRUE(log.Contains(dir.path().string()));
}

TEST(IoFileService, AFailedWriteFailsWithAnErrorNamingTheFile) {
  testsupport::TempDir dir;
  // A regular file where the path needs a folder makes the write fail.
  std::ofstream(dir.path() / "not_a_folder") << "x";
  FileService files;
  engine::LogCapture log;
  auto write = files.WriteTextAsync(dir.path() / "not_a_folder" / "book.json", "{}");
  files.Pump(true);

  EXPECT_TRUE(write->isDone());
  EXPECT_FALSE(write->succeeded());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log.Contains("not_a_folder"));
}

TEST(IoFileService, EndingTheServiceCarriesOutEveryRequestedWrite) {
  testsupport::TempDir dir;
  {
    // Pump is never called: leaving this scope must be enough to get the writes onto the disk.
    FileService files;
    for (int i = 0; i < 50; ++i)
      files.WriteTextAsync(dir.path() / ("book_" + std::to_string(i % 5) + ".json"),
                           std::to_string(i));
  }
  // File b received b, b + 5 and so on up to 45 + b: book_2 ends with 47.
  for (int b = 0; b < 5; ++b)
    EXPECT_EQ(engine::ReadFile(dir.path() / ("book_" + std::to_string(b) + ".json")),
              std::to_string(45 + b));
}
