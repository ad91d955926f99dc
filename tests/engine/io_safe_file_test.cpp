/*
 * Tests the low-level file helpers on a real file system: whole-file replacement, bounded reads,
 * setting a bad file aside, clearing leftover temporaries and appending records. The shared rule
 * is that a failure leaves earlier content as it was and reports the path in an error text.
 * Failures are provoked with folders, FIFOs, links and size limits, and child processes supply a
 * dead pid or a limit that must not apply to the test process.
 */
#include "engine/io/paths.h"
#include "engine/io/safe_file.h"
#include "support/test_app.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::ReadFile;
using engine::WriteFileAtomically;

namespace {
// Everything in the folder but the named file: a temporary left behind shows up here.
std::vector<std::string> OtherEntries(const fs::path &dir, const std::string &keep) {
  // The order is unspecified, so callers only check whether the list is empty.
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir))
    if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
  return names;
}
} // namespace

TEST(IoSafeFile, WriteReplacesTheFileAndLeavesNoTemporary) {
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "book_1.json";
  // The explicit length keeps the bytes after the embedded zero, where a plain literal would stop
  // at "a".
  const std::string binary("a\0b\xff\n", 5);

  ASSERT_TRUE(WriteFileAtomically(file, "first version, longer than the second"));
  // Shorter than the first version, so any of the old text left at the end would show.
  ASSERT_TRUE(WriteFileAtomically(file, binary));

  EXPECT_EQ(ReadFile(file), binary);
  EXPECT_TRUE(OtherEntries(dir.path(), "book_1.json").empty());
}

TEST(IoSafeFile, WriteCreatesMissingFolders) {
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "books" / "saved" / "book_2.json";
  ASSERT_TRUE(WriteFileAtomically(file, "{}"));
  EXPECT_EQ(ReadFile(file), "{}");
}

TEST(IoSafeFile, AFailedWriteKeepsTheOldFileRemovesTheTemporaryAndSaysWhy) {
  testsupport::TempDir dir;
  // Running as root defeats permission tricks; a folder where the file should be fails for all.
  const fs::path blocked = dir.path() / "blocked.json";
  fs::create_directory(blocked);
  // Gives the blocking folder some content, so that a write that cleared it out of the way would
  // be noticed.
  std::ofstream(blocked / "inside.txt") << "old";
  std::string error;

  EXPECT_FALSE(WriteFileAtomically(blocked, "new", &error));

  EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
  EXPECT_EQ(ReadFile(blocked / "inside.txt"), "old");
  EXPECT_TRUE(OtherEntries(dir.path(), "blocked.json").empty());
}

TEST(IoSafeFile, AWriteUnderAFileFailsWithThePath) {
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "not_a_folder") << "x";
  const fs::path file = dir.path() / "not_a_folder" / "prefs.json";
  std::string error;

  EXPECT_FALSE(WriteFileAtomically(file, "{}", &error));
  EXPECT_NE(error.find("not_a_folder"), std::string::npos) << error;
}

TEST(IoSafeFile, ReadingAMissingOrUnreadablePathGivesNothingAndSaysWhy) {
  testsupport::TempDir dir;
  // One path does not exist and the other is a folder; both must give nothing and name the path.
  for (const fs::path &path : {dir.path() / "missing.json", dir.path()}) {
    std::string error;
    EXPECT_EQ(ReadFile(path, &error), std::nullopt) << path;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
}

TEST(IoSafeFile, AnEmptyFileReadsAsEmptyNotMissing) {
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "empty.json");
  // An empty optional is not equal to "", so this passes only if the read succeeded.
  EXPECT_EQ(ReadFile(dir.path() / "empty.json"), "");
}

TEST(IoSafeFile, OnlyRegularFilesWithinTheLimitAreRead) {
  testsupport::TempDir dir;
  // A FIFO hung the launch waiting for a writer; a link to an endless device read until memory
  // ran out.
  const fs::path fifo = dir.path() / "prefs.json", device = dir.path() / "book.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", device);
  // One byte over the limit of 99 passed below; the last check reads the same file with a limit of
  // exactly 100.
  std::ofstream(dir.path() / "big.json") << std::string(100, 'x');
  for (const fs::path &path : {fifo, device, dir.path() / "big.json"}) {
    SCOPED_TRACE(path);
    std::string error;
    // Starts as the opposite of the expected answer, so a call that leaves it unset fails the
    // test.
    engine::ReadFailure failure = engine::ReadFailure::Missing;
    EXPECT_EQ(ReadFile(path, &error, &failure, 99), std::nullopt);
    EXPECT_EQ(failure, engine::ReadFailure::Unreadable);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
  engine::ReadFailure failure = engine::ReadFailure::Unreadable;
  EXPECT_EQ(ReadFile(dir.path() / "missing.json", nullptr, &failure), std::nullopt);
  EXPECT_EQ(failure, engine::ReadFailure::Missing);
  // The limit is inclusive: 100 bytes are read under a limit of 100.
  EXPECT_EQ(ReadFile(dir.path() / "big.json", nullptr, nullptr, 100)->size(), 100u);
}

TEST(IoSafeFile, KeepAsideTakesTheFirstFreeNumberAndNeverReplacesOne) {
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "StoryBookData_3.json";
  std::ofstream(file.string() + ".corrupt-1") << "older";
  fs::create_symlink("nowhere", file.string() + ".corrupt-2"); // dangling, still taken
  std::ofstream(file) << "junk";
  // Numbers 1 and 2 are taken, the second by a link whose target does not exist, so a check that
  // follows links would wrongly see it as free.
  const auto aside = engine::KeepAside(file);
  ASSERT_TRUE(aside);
  EXPECT_EQ(*aside, file.string() + ".corrupt-3");
  EXPECT_EQ(ReadFile(*aside), "junk");
  EXPECT_EQ(ReadFile(file.string() + ".corrupt-1"), "older");
  EXPECT_FALSE(fs::exists(file));
}

TEST(IoSafeFile, TemporariesOfADeadWriterAreRemovedAtStart) {
  testsupport::TempDir dir;
  // A child that has exited: its pid is no longer alive.
  const pid_t dead = ::fork();
  // Leaves at once, without running the exit handlers and buffers copied from the test process.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  // The child has been waited for, so its pid is really gone; until then it would remain as a
  // zombie that still counts as existing.
  const std::string deadTemp = "prefs.json.tmp-" + std::to_string(dead) + "-0";
  // The parent of the test process is alive and is not this process, so its temporary must be
  // spared.
  const std::string liveTemp = "prefs.json.tmp-" + std::to_string(::getppid()) + "-4";
  for (const std::string &name :
       {deadTemp, liveTemp, std::string("notes.tmp-x-1"), std::string("prefs.json")})
    std::ofstream(dir.path() / name) << "x";

  // One of four: notes.tmp-x-1 has the marker but no pid, and prefs.json is no temporary.
  EXPECT_EQ(engine::RemoveLeftoverTemporaries(dir.path()), 1);
  EXPECT_FALSE(fs::exists(dir.path() / deadTemp));
  for (const char *kept : {"notes.tmp-x-1", "prefs.json"})
    EXPECT_TRUE(fs::exists(dir.path() / kept));
  EXPECT_TRUE(fs::exists(dir.path() / liveTemp)) << "another live process may still rename it";
}

TEST(IoSafeFile, AnAppendedRecordIsWholeAndStartsItsOwnLine) {
  testsupport::TempDir dir;
  const fs::path log = dir.path() / "analytics.jsonl";
  std::ofstream(log) << "{\"a\":1}\n{\"torn\":"; // a crash mid-record
  // The unfinished tail is cut off rather than ended with a newline, so each remaining line is a
  // whole record.
  ASSERT_TRUE(engine::AppendRecord(log, "{\"b\":2}\n"));
  EXPECT_EQ(ReadFile(log), "{\"a\":1}\n{\"b\":2}\n");

  // Never through a link: it could point at any file of the player's.
  const fs::path link = dir.path() / "linked.jsonl", victim = dir.path() / "victim.txt";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, link);
  std::string error;
  EXPECT_FALSE(engine::AppendRecord(link, "{}\n", &error));
  // The refusal has to come before any byte is written through the link.
  EXPECT_EQ(ReadFile(victim), "keep");
  EXPECT_NE(error.find(link.string()), std::string::npos) << error;
}

TEST(IoSafeFile, AnAppendThatDoesNotFitLeavesNoPartOfTheRecord) {
  testsupport::TempDir dir;
  const fs::path log = dir.path() / "analytics.jsonl";
  std::ofstream(log) << "{\"a\":1}\n";
  // In a child, as a full disk: writes past 16 bytes fail (SIGXFSZ ignored, so write reports it).
  const pid_t child = ::fork();
  if (child == 0) {
    // With the signal ignored, an oversized write returns an error instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    // The file already holds 8 bytes and the record has 22, so 8 of them would fit: a partial
    // write is possible and has to be undone.
    const rlimit small{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::_exit(engine::AppendRecord(log, "{\"long record\":12345}\n") ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child exits with 0 when the append returned false.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the append should have failed";
  EXPECT_EQ(ReadFile(log), "{\"a\":1}\n");
}

TEST(IoSafeFile, TheGamesOwnFilesInTheDataDirectoryAreKnown) {
  testsupport::TempDir dir;
  const fs::path data = dir.path() / "data";
  fs::create_directories(data / "shots");
  // The target is never created, so the link has to be resolved by its path alone.
  fs::create_symlink(data / "prefs.json", dir.path() / "innocent.png");
  // The same file can be named through ".." or a link from outside, so comparing the plain file
  // name and folder would not be enough.
  for (const fs::path &kept : {data / "prefs.json", data / "StoryBookData_0.json",
                               data / "analytics.jsonl", data / "prefs.json.corrupt-2",
                               data / "shots" / ".." / "prefs.json", dir.path() / "innocent.png"})
    EXPECT_TRUE(engine::Paths::IsKeptFile(kept, data)) << kept;
  // A name counts only directly inside the data directory: a.json in a subfolder and a prefs.json
  // outside it are both free.
  for (const fs::path &free : {data / "trace.jsonl", data / "shot.png", data / "shots" / "a.json",
                               dir.path() / "prefs.json"})
    EXPECT_FALSE(engine::Paths::IsKeptFile(free, data)) << free;
}
