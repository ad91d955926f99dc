#include "engine/io/safe_file.h"
#include "support/test_app.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;
using engine::ReadFile;
using engine::WriteFileAtomically;

namespace {
// Everything in the folder but the named file: a temporary left behind shows up here.
std::vector<std::string> OtherEntries(const fs::path &dir, const std::string &keep) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir))
    if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
  return names;
}
} // namespace

TEST(IoSafeFile, WriteReplacesTheFileAndLeavesNoTemporary) {
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "book_1.json";
  const std::string binary("a\0b\xff\n", 5);

  ASSERT_TRUE(WriteFileAtomically(file, "first version, longer than the second"));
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
  for (const fs::path &path : {dir.path() / "missing.json", dir.path()}) {
    std::string error;
    EXPECT_EQ(ReadFile(path, &error), std::nullopt) << path;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
}

TEST(IoSafeFile, AnEmptyFileReadsAsEmptyNotMissing) {
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "empty.json");
  EXPECT_EQ(ReadFile(dir.path() / "empty.json"), "");
}
