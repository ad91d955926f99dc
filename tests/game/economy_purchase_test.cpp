// A paid sticker unlock is whole or not at all: the coins live in the preference store and the
// unlock in the book's data file, and a kill between the two writes is repaired at the next
// start (the rule and the journal's format are in game/state/unlock_journal.h).
#include "content/books/book_table.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/safe_file.h"
#include "game/economy/book_purchase.h"
#include "game/state/current_data_script.h"
#include "game/state/game_prefs.h"
#include "game/state/item_data.h"
#include "game/state/persistable_data.h"
#include "game/state/unlock_journal.h"
#include "support/test_app.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace fs = std::filesystem;
using game::BookShelf;
using game::GamePrefs;
using game::LockType;
using game::PendingUnlock;
using game::UnlockJournal;
using game::UnlockResult;
namespace PrefKeys = game::PrefKeys;

namespace {

// The level, the asset address and the book file below have to name the same book; the journal
// text expected in the first test spells out the 4 as well.
constexpr int kPurchaseLevel = 4;
constexpr const char *kPurchaseBook = "Books/Story/Level4";
constexpr game::BookFile kPurchaseFile{BookShelf::Story, kPurchaseLevel};

// One run of the game's data side on a data directory, as a returning player on level 4.
struct DataRun {
  explicit DataRun(const fs::path &dir) : app(testsupport::TestConfig(dir)) {
    content::books::RegisterBookTemplates(app.app().assets());
    manager = content::books::CreatePersistableData().GetComponent<game::PersistableData>();
  }
  // Comes before Start, so that the manager finds these values when it starts. The closing Save
  // puts them on the disk, where a later run on the same directory or on a copy of it reads them.
  void Seed(int coins) {
    GamePrefs::Set(PrefKeys::CurrentLevelState, kPurchaseLevel);
    GamePrefs::Set(PrefKeys::StartedFirstTime, 1);
    GamePrefs::Set(PrefKeys::Coins, coins);
    GamePrefs::Save();
  }
  // The policy was accepted before: the data manager starts (and repairs) at once.
  void Start() {
    manager->OnPolicyAccepted();
    Settle();
  }
  // An unlock writes the book file in a later frame, not in the call itself; these frames give
  // that write, and the clearing of the journal that follows it, time to happen.
  void Settle() { app.Frames(6); }
  game::ItemDataSO &Catalogue() {
    auto load = app.app().assets().LoadAsset(kPurchaseBook);
    app.Frames(2);
    EXPECT_TRUE(load->succeeded());
    return *load->result()->GetComponent<game::CurrentDataScript>()->gamemDataSO;
  }

  testsupport::TestApp app;
  game::PersistableData *manager = nullptr;
};

int FirstCoinLocked(const game::ItemDataSO &catalogue) {
  for (int i = 0; i < catalogue.StickerCount(); ++i)
    if (catalogue.bookItemData[static_cast<size_t>(i)].lockType == LockType::CoinBased) return i;
  return -1;
}

// What a kill leaves: the disk as it is at this moment.
void CopyDiskAsAKillLeavesIt(const fs::path &from, const fs::path &to) {
  // The target folder already exists, so existing entries are overwritten. Nothing is saved or
  // settled first: changes not yet written have to stay behind.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The sticker's lock as the book's file on `dir` holds it; nothing without a file.
std::optional<LockType> LockOnDisk(const fs::path &dir, int item) {
  const auto text =
      engine::ReadFile(dir / ("StoryBookData_" + std::to_string(kPurchaseLevel) + ".json"));
  // No file, or one that does not parse, gives nullopt. That is unequal to Free, so a check for
  // not Free passes for a book that was never written as well as for one still locked.
  if (!text) return std::nullopt;
  const auto parsed = game::ParseItemData(*text);
  if (!parsed) return std::nullopt;
  return parsed->catalogue.bookItemData.at(static_cast<size_t>(item)).lockType;
}

nlohmann::json PrefsOnDisk(const fs::path &dir) {
  return nlohmann::json::parse(*engine::ReadFile(dir / "prefs.json"));
}

class PurchaseTest : public ::testing::Test {
protected:
  PurchaseTest() { engine::Log::SetEchoToStderr(false); }
  testsupport::TempDir dir;
};

TEST_F(PurchaseTest, AKillBetweenTheSpendAndTheBookFileIsRepairedAtTheNextStart) {
  testsupport::TempDir killed;
  int item = -1;
  {
    DataRun run(dir.path());
    run.Seed(150);
    run.Start();
    game::ItemDataSO &catalogue = run.Catalogue();
    item = FirstCoinLocked(catalogue);
    ASSERT_GE(item, 0) << "level 4's book has a coin-locked sticker";
    ASSERT_EQ(game::UnlockBookItem(&catalogue, kPurchaseFile, item, 100), UnlockResult::Unlocked);

    // Taken before another frame runs, in the gap between the two writes: 150 - 100 = 50 coins and
    // the journal entry are on the disk, the free sticker is not.
    CopyDiskAsAKillLeavesIt(dir.path(), killed.path());
    const nlohmann::json prefs = PrefsOnDisk(killed.path());
    EXPECT_EQ(prefs["ints"]["Coins"], 50) << "the spend is on the disk at once";
    EXPECT_EQ(prefs["strings"]["PendingUnlocks"], "story:4:" + std::to_string(item))
        << "in the same write as the spend";
    EXPECT_NE(LockOnDisk(killed.path(), item), LockType::Free) << "the book file is not yet";

    run.Settle(); // the run that was not killed finishes the purchase
    EXPECT_EQ(LockOnDisk(dir.path(), item), LockType::Free);
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::PendingUnlocks)) << "settled once the file is written";
  }
  DataRun after(killed.path());
  after.Start();
  EXPECT_EQ(LockOnDisk(killed.path(), item), LockType::Free);
  EXPECT_EQ(after.Catalogue().bookItemData[static_cast<size_t>(item)].lockType, LockType::Free);
  // 50, not -50 or 150: the repair finishes the unlock from the journal and neither charges for it
  // again nor pays it back.
  EXPECT_EQ(GamePrefs::Get(PrefKeys::Coins), 50) << "paid once";
  EXPECT_TRUE(UnlockJournal::Entries().empty());
}

TEST_F(PurchaseTest, AKillAfterTheBookFileButBeforeTheJournalIsClearedChargesNothingMore) {
  int item = -1;
  {
    DataRun run(dir.path());
    // Starts at 50, the balance after a purchase of 100 from 150. This run never calls Start, so
    // the manager does not act on the files set up by hand here.
    run.Seed(50);
    // A copy, so that freeing the sticker changes only the file written below and not the loaded
    // asset.
    game::ItemDataSO catalogue = run.Catalogue();
    item = FirstCoinLocked(catalogue);
    ASSERT_GE(item, 0);
    catalogue.bookItemData[static_cast<size_t>(item)].lockType = LockType::Free;
    ASSERT_TRUE(engine::WriteFileAtomically(run.manager->GetFilePath(kPurchaseLevel),
                                            game::ItemDataToJson(catalogue)));
    // The leftover entry names an unlock that the book file already holds; handling it again has
    // to leave the same lock and the same coins.
    UnlockJournal::Add({kPurchaseFile, item});
    GamePrefs::Save();
  }
  DataRun after(dir.path());
  after.Start();
  EXPECT_EQ(LockOnDisk(dir.path(), item), LockType::Free);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::Coins), 50);
  EXPECT_TRUE(UnlockJournal::Entries().empty());
}

TEST_F(PurchaseTest, ABookFileThatCannotBeWrittenKeepsTheJournalUntilAStartCanWriteIt) {
  int item = -1;
  fs::path file;
  {
    DataRun run(dir.path());
    run.Seed(150);
    run.Start();
    game::ItemDataSO &catalogue = run.Catalogue();
    item = FirstCoinLocked(catalogue);
    // A folder where the file goes: the safe write's rename fails.
    file = run.manager->GetFilePath(kPurchaseLevel);
    fs::remove(file);
    fs::create_directory(file);
    ASSERT_EQ(game::UnlockBookItem(&catalogue, kPurchaseFile, item, 100), UnlockResult::Unlocked);
    run.Settle();
    // The coins are spent and the file is not written, so the entry is the one trace left of the
    // purchase; dropping it here would lose the sticker.
    EXPECT_EQ(UnlockJournal::Entries(), (std::vector<PendingUnlock>{{kPurchaseFile, item}}));
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Coins), 50);
  }
  fs::remove(file);
  DataRun again(dir.path());
  again.Start();
  EXPECT_EQ(LockOnDisk(dir.path(), item), LockType::Free);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::Coins), 50);
  EXPECT_TRUE(UnlockJournal::Entries().empty());
}

TEST_F(PurchaseTest, TooFewCoinsOrNoSuchStickerChangeNothing) {
  DataRun run(dir.path());
  // One coin short of the price of 100.
  run.Seed(99);
  run.Start();
  game::ItemDataSO &catalogue = run.Catalogue();
  const int item = FirstCoinLocked(catalogue);
  EXPECT_EQ(game::UnlockBookItem(&catalogue, kPurchaseFile, item, 100), UnlockResult::TooFewCoins);
  // The index one past the last sticker, at price 0, so the refusal cannot come from the balance.
  EXPECT_EQ(game::UnlockBookItem(&catalogue, kPurchaseFile, catalogue.StickerCount(), 0),
            UnlockResult::NoRecord);
  EXPECT_EQ(game::UnlockBookItem(nullptr, kPurchaseFile, 0, 0), UnlockResult::NoRecord);
  EXPECT_EQ(catalogue.bookItemData[static_cast<size_t>(item)].lockType, LockType::CoinBased);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::Coins), 99);
  EXPECT_FALSE(GamePrefs::Has(PrefKeys::PendingUnlocks));
}

TEST(UnlockJournalFormat, ReadsWhatItWritesAndDropsEntriesThatDoNotParse) {
  testsupport::TestApp app;
  engine::LogCapture log;
  GamePrefs::Set(PrefKeys::PendingUnlocks,
                 "story:4:7;junk;battle:2:0;story:-1:3;moon:1:1;story:4;story:4:7x;story:0:12");
  // Eight entries go in and three come out. Dropped are junk, the negative level, the unknown
  // shelf moon, the entry without an item and 7x with its trailing letter; level 0 and item 0 are
  // valid.
  const std::vector<PendingUnlock> entries = UnlockJournal::Entries();
  EXPECT_EQ(entries, (std::vector<PendingUnlock>{{{BookShelf::Story, 4}, 7},
                                                 {{BookShelf::Battle, 2}, 0},
                                                 {{BookShelf::Story, 0}, 12}}));
  EXPECT_EQ(log.Count("[UnlockJournal] dropped an entry"), 5);
  EXPECT_EQ(UnlockJournal::Format(entries), "story:4:7;battle:2:0;story:0:12");
}

} // namespace
