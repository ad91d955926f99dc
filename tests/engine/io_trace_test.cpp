/*
 * Tests the trace, a process-wide log of game events written as one JSON object per line. Record
 * stamps an event with the game time and buffers it; FlushFrame and Close move the buffer to the
 * file, and records made while no trace is open are dropped. Log messages join the same stream
 * once AttachLog has been called. Because the trace and the clock are global, the fixture resets
 * both around the tests.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/safe_file.h"
#include "engine/io/trace.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using engine::Trace;
using nlohmann::json;

namespace {
class IoTrace : public ::testing::Test {
protected:
  void SetUp() override { engine::Time::Reset(); }
  // A trace left open would take in records from the next test, so it is closed even when an
  // assertion ended this one early.
  void TearDown() override {
    Trace::Close();
    engine::Time::Reset();
  }

  // The file's lines, each parsed; a line that is not JSON fails the test.
  std::vector<json> Lines() const {
    std::vector<json> lines;
    // A file that does not exist reads as no lines, so a test can also use this to check that
    // nothing was written.
    std::istringstream in(engine::ReadFile(file).value_or(""));
    for (std::string line; std::getline(in, line);) {
      // With exceptions off, a bad line becomes a discarded value, and the check below can report
      // its text.
      lines.push_back(json::parse(line, nullptr, false));
      EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
  }

  testsupport::TempDir dir;
  // The run folder does not exist yet, so opening the trace has to create it.
  std::filesystem::path file = dir.path() / "run" / "trace.jsonl";
};
} // namespace

TEST_F(IoTrace, RecordsLandInOrderWithGameTimeTypeAndFieldsFirstTAndType) {
  ASSERT_TRUE(Trace::Open(file));
  Trace::Record("scene", {{"name", "MainMenu"}});
  // The clock moves between records but the flush comes at the end, so 0.0 and 0.5 show that the
  // time is taken when recording.
  engine::Time::Advance(0.5);
  Trace::Record("toast", {{"text", "Saved!"}, {"seconds", 2}});
  Trace::Record("haptic");
  Trace::FlushFrame();

  const std::vector<json> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], json({{"t", 0.0}, {"type", "scene"}, {"name", "MainMenu"}}));
  EXPECT_EQ(lines[1], json({{"t", 0.5}, {"type", "toast"}, {"text", "Saved!"}, {"seconds", 2}}));
  EXPECT_EQ(lines[2], json({{"t", 0.5}, {"type", "haptic"}}));
  const std::string raw = engine::ReadFile(file).value();
  // Parsed objects compare without regard to field order, so the order is checked on the raw text;
  // rfind from position 0 tests for a prefix.
  EXPECT_EQ(raw.rfind(R"({"t":0.0,"type":"scene",)", 0), 0u) << raw;
}

TEST_F(IoTrace, RecordsReachTheFileAtTheFrameFlushAndAtClose) {
  ASSERT_TRUE(Trace::Open(file));
  Trace::Record("sound", {{"clip", "pop"}});
  EXPECT_EQ(Lines().size(), 0u) << "buffered until the frame ends";
  Trace::FlushFrame();
  EXPECT_EQ(Lines().size(), 1u);
  Trace::Record("sound", {{"clip", "click"}});
  Trace::Close();
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(IoTrace, LogLinesLandWithTheirLevel) {
  Trace::AttachLog();
  Trace::AttachLog(); // a second attach must not double the lines
  ASSERT_TRUE(Trace::Open(file));
  engine::Log::Warning("Ad failed to load: no fill");
  engine::Log::Exception("boom");
  Trace::Close();

  const std::vector<json> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], json({{"t", 0.0},
                            {"type", "log"},
                            {"level", "warning"},
                            {"text", "Ad failed to load: no fill"}}));
  EXPECT_EQ(lines[1]["level"], "exception");
}

TEST_F(IoTrace, NothingIsWrittenWhenNoTraceIsOpen) {
  Trace::AttachLog();
  Trace::Record("url", {{"url", "https://example.com"}});
  engine::Log::Message("not traced");
  Trace::FlushFrame();
  EXPECT_FALSE(Trace::IsOpen());
  EXPECT_FALSE(std::filesystem::exists(file));

  ASSERT_TRUE(Trace::Open(file));
  Trace::Close();
  Trace::Record("url", {{"url", "https://example.com"}});
  Trace::FlushFrame();
  EXPECT_EQ(Lines().size(), 0u);
}

TEST_F(IoTrace, ATextWithBrokenUtf8IsRecordedNotThrown) {
  ASSERT_TRUE(Trace::Open(file));
  // The last byte begins a two-byte UTF-8 character that never ends, which the JSON library by
  // default refuses to write by throwing.
  Trace::Record("log", {{"text", "caf\xc3"}});
  Trace::Close();
  ASSERT_EQ(Lines().size(), 1u);
}

TEST_F(IoTrace, RecordsFromOtherThreadsAreWholeLinesWithTheMainThreadsTime) {
  constexpr int kThreads = 4, kRecords = 500;
  ASSERT_TRUE(Trace::Open(file));
  engine::Time::Advance(2);
  // The clock reaches 2 before this flush and the threads start after it, so each record must
  // carry 2.0.
  Trace::FlushFrame();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kRecords; ++i) Trace::Record("ad", {{"thread", t}, {"i", i}});
    });
  // All threads must finish before Close, since later records would be dropped.
  for (auto &thread : threads) thread.join();
  Trace::Close();

  const std::vector<json> lines = Lines();
  ASSERT_EQ(lines.size(), size_t{kThreads} * kRecords);
  std::vector<int> next(kThreads, 0);
  for (const json &line : lines) {
    EXPECT_EQ(line["t"], 2.0);
    const int t = line["thread"];
    // Threads may interleave freely, but each one's own records must appear as 0, 1, 2 and so on.
    EXPECT_EQ(line["i"], next[t]++);
  }
}

TEST_F(IoTrace, AnUnopenableFileIsAnErrorNamingIt) {
  engine::LogCapture log;
  // The path is a folder, which cannot be opened for writing.
  EXPECT_FALSE(Trace::Open(dir.path()));
  EXPECT_FALSE(Trace::IsOpen());
  EXPECT_TRUE(log.Contains(dir.path().string()));
}
