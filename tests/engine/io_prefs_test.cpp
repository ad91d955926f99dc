/*
 * Tests the preferences store through its file: what a save writes, what a later load accepts, and
 * what happens when either goes wrong. A store loads its file when constructed, keeps the values
 * in memory and writes them on Save, or on SaveIfDirty when something changed. Many tests
 * therefore end one store and build a second on the same path, so that the values can only have
 * come from disk. The static PlayerPrefs calls reach whichever store is current, and failures are
 * observed through captured log lines.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/io/safe_file.h"
#include "engine/io/trace.h"
#include "support/test_app.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefsStore;
using nlohmann::json;

namespace {
// Gives each test its own folder and the path of a preferences file that does not exist until the
// test seeds or saves it.
class IoPrefs : public ::testing::Test {
protected:
  // A failed assertion here returns from this helper only; the test body goes on with its next
  // line.
  void Seed(const std::string &text) { ASSERT_TRUE(engine::WriteFileAtomically(file, text)); }
  // A missing file gives JSON null, which compares unequal to the expected objects, while
  // malformed text throws.
  json OnDisk() const { return json::parse(engine::ReadFile(file).value_or("null")); }
  // Sorted because directory iteration has no fixed order and a caller picks entries by index.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before the file path, whose initializer reads it.
  testsupport::TempDir dir;
  fs::path file = dir.path() / "prefs.json";
};

// In a forked child: writing past 4 KB raises SIGXFSZ, which kills the process mid-write.
void SaveBigValueUnderAFileSizeLimit(const fs::path &file) {
  // SIGXFSZ dumps core by default; the zero core limit keeps the deliberate kill from leaving a
  // core file.
  const rlimit noCore{0, 0}, small{4096, 4096};
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::setrlimit(RLIMIT_FSIZE, &small);
  PrefsStore store(file);
  // Far more than the 4096 bytes allowed, so the save cannot finish.
  store.SetString("Diary", std::string(100000, 'x'));
  store.Save();
}
} // namespace

TEST_F(IoPrefs, ValuesSurviveASaveAndALoadInTheDocumentedFileForm) {
  {
    PrefsStore store(file);
    store.SetInt("CurrentLevelState", 3);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // before the minus is applied.
    store.SetInt("Coins", -2147483647 - 1);
    store.SetFloat("MusicVolume", 0.1f);
    store.SetString("PlayerName", "Zoë \"Z\"");
    ASSERT_TRUE(store.Save());
  }
  // The float must appear as 0.1, not as the longer digits of its value widened to double, and
  // Coins comes first although it was set second.
  EXPECT_EQ(engine::ReadFile(file),
            R"({"ints":{"Coins":-2147483648,"CurrentLevelState":3},"floats":{"MusicVolume":0.1},)"
            R"("strings":{"PlayerName":"Zoë \"Z\""}})");

  PrefsStore store(file);
  EXPECT_EQ(store.GetInt("CurrentLevelState"), 3);
  EXPECT_EQ(store.GetInt("Coins"), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("MusicVolume"), 0.1f);
  EXPECT_EQ(store.GetString("PlayerName"), "Zoë \"Z\"");
  EXPECT_EQ(store.GetInt("Absent", 7), 7);
  EXPECT_EQ(store.GetString("Absent", "none"), "none");
}

TEST_F(IoPrefs, EveryFloatReadsBackExactly) {
  // The fixed seed gives the same patterns on every run, so a failure can be repeated.
  std::mt19937 bits(7);
  // The edges of the format: both zeros, the smallest subnormal, the smallest normal and the
  // largest finite float, and 16777217, which is 2^24 + 1 and already rounds to 16777216 as a
  // float.
  std::vector<float> values = {0.0f,           -0.0f,      -0.5f, 1e-45f, 1.17549435e-38f,
                               3.40282347e38f, 16777217.0f};
  while (values.size() < 5000) {
    // Random bit patterns spread over all exponents, which random values from a range would not;
    // NaN and infinity are dropped because SetFloat refuses them.
    const uint32_t pattern = bits();
    const float value = std::bit_cast<float>(pattern);
    if (std::isfinite(value)) values.push_back(value);
  }
  {
    PrefsStore store(file);
    for (size_t i = 0; i < values.size(); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
    ASSERT_TRUE(store.Save());
  }
  PrefsStore store(file);
  // Bits are compared, since -0.0f == 0.0f would hide a lost sign.
  for (size_t i = 0; i < values.size(); ++i)
    ASSERT_EQ(std::bit_cast<uint32_t>(store.GetFloat("f" + std::to_string(i))),
              std::bit_cast<uint32_t>(values[i]))
        << values[i];
}

TEST_F(IoPrefs, AKeyHoldsOneTypeAndASetOfAnotherTypeReplacesIt) {
  PrefsStore store(file);
  store.SetString("Key", "text");
  store.SetInt("Key", 5);
  // The int replaced the string, so asking for the old type gives the fallback, not a converted
  // "5".
  EXPECT_EQ(store.GetString("Key", "fallback"), "fallback");
  EXPECT_EQ(store.GetInt("Key"), 5);
  store.SetFloat("Key", 2.5f);
  EXPECT_EQ(store.GetInt("Key", -1), -1);
  EXPECT_EQ(store.GetFloat("Key"), 2.5f);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(OnDisk(), json::parse(R"({"ints":{},"floats":{"Key":2.5},"strings":{}})"));
}

TEST_F(IoPrefs, DeletingRemovesKeysFromMemoryAndFromTheFile) {
  PrefsStore store(file);
  store.SetInt("A", 1);
  store.SetFloat("B", 2);
  store.SetString("C", "3");
  store.DeleteKey("B");
  // Deleting a key that was never set must do no harm.
  store.DeleteKey("Never set");
  EXPECT_FALSE(store.HasKey("B"));
  EXPECT_TRUE(store.HasKey("A") && store.HasKey("C"));
  // A delete counts as a change just as a set does, so this save has to write.
  store.SaveIfDirty();
  EXPECT_EQ(OnDisk(), json::parse(R"({"ints":{"A":1},"floats":{},"strings":{"C":"3"}})"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("A") || store.HasKey("C"));
  store.SaveIfDirty();
  EXPECT_EQ(OnDisk(), json::parse(R"({"ints":{},"floats":{},"strings":{}})"));
}

TEST_F(IoPrefs, TheEndOfFrameSaveWritesOnlyAfterARealChange) {
  PrefsStore store(file);
  store.SaveIfDirty();
  EXPECT_FALSE(fs::exists(file)) << "nothing changed yet";
  store.SetInt("Level", 2);
  store.SaveIfDirty();
  ASSERT_TRUE(fs::exists(file));

  // With the file gone, a write shows as the file coming back.
  fs::remove(file);
  store.SetInt("Level", 2); // the same value, as a game setting it every frame does
  store.SaveIfDirty();
  EXPECT_FALSE(fs::exists(file));
  store.SetInt("Level", 3);
  store.SaveIfDirty();
  EXPECT_EQ(OnDisk()["ints"]["Level"], 3);
}

// The process is killed (by the file-size limit's signal) in the middle of writing the new file,
// as a crash or a kill from the OS would: the old file must still load as it was.
TEST_F(IoPrefs, AKillInTheMiddleOfASaveLeavesTheOldFile) {
  Seed(R"({"ints":{"Coins":120},"floats":{},"strings":{"Outfit":"blue"}})");
  // The statement runs in a child process, so the lowered limits and the kill do not reach the
  // process running the tests.
  EXPECT_EXIT(SaveBigValueUnderAFileSizeLimit(file), ::testing::KilledBySignal(SIGXFSZ), "");

  const std::vector<std::string> entries = Entries();
  ASSERT_EQ(entries.size(), 2u) << "the torn temporary shows the kill came mid-write";
  // In sorted order prefs.json comes before the longer name of its temporary, so index 1 is the
  // torn file, cut exactly at the limit.
  EXPECT_EQ(fs::file_size(dir.path() / entries[1]), 4096u);

  // Captured before the store is built, because loading happens in the constructor.
  engine::LogCapture log;
  PrefsStore store(file);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(store.GetInt("Coins"), 120);
  EXPECT_EQ(store.GetString("Outfit"), "blue");
  EXPECT_FALSE(store.HasKey("Diary"));
}

TEST_F(IoPrefs, AMalformedFileIsKeptAsideAndTheStoreStartsEmpty) {
  const char *malformed[] = {
      "",                       // empty, as a torn write without the rename would be
      R"({"ints":{"Coins":1})", // truncated
      "[1, 2, 3]",              // not an object
      R"({"ints":[],"floats":{},"strings":{}})", // a section that is not an object
      R"({"strings":"blue"})",
      // Nested 60,000 deep: printing it in the warning once crashed every launch.
      nullptr,
  };
  // Built at run time, so the table holds a null in its place. The parser accepts the nesting as
  // valid JSON or not; either way the top level is not an object.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  // The folder is shared by all rounds and the files set aside stay there, so the expected number
  // climbs from 1 to 6.
  int n = 0;
  for (const char *entry : malformed) {
    const std::string text = entry ? entry : deep;
    SCOPED_TRACE(text);
    Seed(text);
    engine::LogCapture log;
    PrefsStore store(file);
    const fs::path aside = dir.path() / ("prefs.json.corrupt-" + std::to_string(++n));
    EXPECT_FALSE(store.HasKey("Coins"));
    // The bad file is moved, not copied: its old name must be free and its bytes unchanged under
    // the new one.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(engine::ReadFile(aside), text);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains(file.string()) && log.Contains(aside.string()));
  }
}

TEST_F(IoPrefs, AWronglyTypedEntryIsSkippedWithAWarningAndTheRestLoads) {
  // Huge is 2^32, which would become 0 if cut to 32 bits, and Big is one past the largest int.
  // Infinite is finite as a double but beyond the largest float, about 3.4e38. Volume is written
  // as an integer and is still a valid float.
  Seed(R"({"ints":{"Good":1,"Text":"1","Fraction":1.5,"Huge":4294967296,"Big":2147483648},)"
       R"("floats":{"Volume":1,"Bool":true,"Good":2.5,"Infinite":1e39},)"
       R"("strings":{"Name":"Ann","Number":3,"Null":null},"extra":{}})");
  engine::LogCapture log;
  PrefsStore store(file);

  EXPECT_EQ(store.GetInt("Good"), 1);
  EXPECT_EQ(store.GetFloat("Volume"), 1.0f);
  EXPECT_EQ(store.GetString("Name"), "Ann");
  // Bad entries cost only themselves; the file as a whole is not set aside.
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.corrupt-1"));
  for (const char *skipped :
       {"Text", "Fraction", "Huge", "Big", "Bool", "Infinite", "Number", "Null"}) {
    EXPECT_FALSE(store.HasKey(skipped)) << skipped;
    EXPECT_EQ(log.Count("\"" + std::string(skipped) + "\""), 1) << skipped;
  }
  // "Good" is an int already, so the float of the same name is the one skipped.
  EXPECT_EQ(log.Count("\"Good\" already holds a value"), 1);
  EXPECT_EQ(log.Count("\"extra\""), 1);
  // Eight skipped entries, the second "Good" and the unknown section make ten, so no entry is
  // reported twice and nothing else is logged.
  EXPECT_EQ(log.lines().size(), 10u);
}

TEST_F(IoPrefs, ANonFiniteFloatIsRefusedBecauseTheFileCouldNotHoldIt) {
  PrefsStore store(file);
  engine::LogCapture log;
  store.SetFloat("Volume", 0.5f);
  store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("Volume", std::numeric_limits<float>::infinity());
  // A refused set leaves the earlier value in place, and each of the two refusals logs a line.
  EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(log.Count("Volume"), 2);
}

TEST_F(IoPrefs, AFailingDiskIsLoggedOnceAndRetriedAfterAGrowingPause) {
  // The retry pause is measured on the engine clock, which moves only when the test advances it.
  engine::Time::Reset();
  PrefsStore store(file);
  // Created after the store, so that loading saw no file and only the saves fail.
  fs::create_directory(file); // a folder where the file should be, from now on
  engine::LogCapture log;
  store.SetInt("Level", 1);
  // The first failure is logged and starts the first pause.
  EXPECT_FALSE(store.Save());
  // The second failure doubles the pause; frames within it do not touch the disk.
  engine::Time::Advance(PrefsStore::kFirstRetryDelay);
  // That pause is now over, so this attempt reaches the disk, fails again and doubles the wait
  // without a second log line.
  store.SaveIfDirty();
  // From here a save would succeed, so the file staying absent proves that no attempt was made.
  fs::remove(file);
  for (int frame = 0; frame < 3; ++frame) store.SaveIfDirty();
  EXPECT_FALSE(fs::exists(file)) << "retried before the pause was over";
  EXPECT_EQ(log.Count("Preferences couldn't be saved"), 1);
  EXPECT_TRUE(log.Contains(file.string()));

  // Twice the first delay is the length of the doubled pause, so the next call tries again and
  // reports the recovery.
  engine::Time::Advance(2 * PrefsStore::kFirstRetryDelay);
  store.SaveIfDirty();
  EXPECT_EQ(OnDisk()["ints"]["Level"], 1);
  EXPECT_EQ(log.Count("Preferences saved again"), 1);
}

TEST_F(IoPrefs, AFileThatCannotBeReadIsKeptAsideNotReplaced) {
  // Running as root defeats permission tricks: a folder and a FIFO cannot be read either, and a
  // FIFO used to hang the launch waiting for a writer.
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "fifo" : "folder");
    // The folder round comes first and takes number 1; it stays in place, so the FIFO gets number
    // 2.
    const fs::path aside = dir.path() / ("prefs.json.corrupt-" + std::to_string(fifo ? 2 : 1));
    if (fifo)
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    else
      fs::create_directory(file);
    engine::LogCapture log;
    PrefsStore store(file);
    // Looks at the entry itself and never opens it, since opening a FIFO could block.
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    EXPECT_EQ(log.Count("kept as " + aside.string()), 1);
    // With the unreadable entry moved away, the path is free for a normal save.
    store.SetInt("Level", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OnDisk()["ints"]["Level"], 2);
    // Frees the name for the next round, which puts a FIFO there.
    fs::remove(file);
  }
}

TEST_F(IoPrefs, AHundredThousandKeysSaveAndLoadInLinearTime) {
  {
    PrefsStore store(file);
    for (int i = 0; i < 100000; ++i) store.SetInt("key" + std::to_string(i), i);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(store.Save());
    // Quadratic inserts took about a minute here; linear ones take well under a second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
  // Loading is covered too: the last key must be found in a store built from the file.
  PrefsStore again(file);
  EXPECT_EQ(again.GetInt("key99999"), 99999);
}

TEST_F(IoPrefs, EverySetAndDeleteIsTraced) {
  const fs::path tracePath = dir.path() / "trace.jsonl";
  ASSERT_TRUE(engine::Trace::Open(tracePath));
  // Not used by name, but it becomes the current store that the PlayerPrefs calls below act on.
  PrefsStore store(file);
  PlayerPrefs::SetInt("Level", 2);
  // The value does not change, so the store has nothing new to save, yet the call must still be
  // traced.
  PlayerPrefs::SetInt("Level", 2);
  PlayerPrefs::SetFloat("Volume", 0.3f);
  PlayerPrefs::SetString("Outfit", "red");
  PlayerPrefs::DeleteKey("Level");
  PlayerPrefs::DeleteAll();
  engine::Trace::Close();

  std::vector<json> records;
  std::istringstream in(engine::ReadFile(tracePath).value());
  for (std::string line; std::getline(in, line);) {
    json record = json::parse(line);
    // The time is dropped because this fixture does not reset the clock, so its value depends on
    // what ran before.
    record.erase("t");
    records.push_back(record);
  }
  const auto pref = [](const char *key, json value) {
    return json{{"type", "pref"}, {"key", key}, {"value", value}};
  };
  // A delete is recorded as a null value. DeleteAll gives one such record for each key still held:
  // Volume and Outfit, but not Level, which was deleted just before.
  EXPECT_EQ(records, (std::vector<json>{pref("Level", 2), pref("Level", 2), pref("Volume", 0.3),
                                        pref("Outfit", "red"), pref("Level", nullptr),
                                        pref("Volume", nullptr), pref("Outfit", nullptr)}));
}

TEST_F(IoPrefs, PlayerPrefsActsOnTheCurrentStore) {
  {
    PrefsStore store(file);
    // Building a store makes it the current one, and the check after the scope shows that its end
    // leaves none.
    EXPECT_EQ(&PrefsStore::Current(), &store);
    PlayerPrefs::SetString("Outfit", "green");
    EXPECT_TRUE(PlayerPrefs::HasKey("Outfit"));
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  EXPECT_FALSE(PrefsStore::Exists());
  PrefsStore store(file);
  EXPECT_EQ(PlayerPrefs::GetString("Outfit"), "green");
}
