// The book catalogues and their data files: the file form, the first start, unlocks that
// survive restarts, files that must not be trusted, interrupted saves and bad indexes.
#include "content/books/book_table.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/safe_file.h"
#include "game/state/current_data_script.h"
#include "game/state/game_prefs.h"
#include "game/state/item_data.h"
#include "game/state/persistable_data.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "support/test_app.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace fs = std::filesystem;
using game::ItemDataSO;
using game::LockType;
using game::PersistableData;
namespace books = content::books;

namespace {

// Plain integers compare as whole vectors and print readably when a test fails.
std::vector<int> Locks(const ItemDataSO &catalogue) {
  std::vector<int> locks;
  for (const auto &item : catalogue.bookItemData) locks.push_back(static_cast<int>(item.lockType));
  return locks;
}

ItemDataSO Catalogue(std::initializer_list<LockType> locks) {
  ItemDataSO catalogue;
  for (LockType lock : locks) catalogue.bookItemData.push_back({lock});
  return catalogue;
}

// One run of the game's data side: the book templates, the data manager, the preference store.
class BookDataRun {
public:
  BookDataRun() { Boot(); }
  // Ends the run as a quit does and starts the next one on the same data directory.
  void Restart() {
    // The preferences and book files stay on disk, but the old objects are gone, so Boot registers
    // the templates again and replaces the manager pointer.
    app.Restart();
    Boot();
  }
  // Call this before AcceptPolicy, because the manager's start depends on both values. With
  // startedBefore false, the start counts as a first one and writes the files of state 0.
  void SavedState(int levelState, bool startedBefore) {
    game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, levelState);
    game::GamePrefs::Set(game::PrefKeys::StartedFirstTime, startedBefore ? 1 : 0);
  }
  // Calls the manager's handler directly instead of going through the policy panel, so tests that
  // restart call it again for the new run.
  void AcceptPolicy() {
    manager->OnPolicyAccepted();
    Settle();
  }
  // Loads, saves and their completions all take a frame or two.
  void Settle() { app.Frames(6); }

  // The catalogue of the book at `address`, as the level would see it.
  ItemDataSO &BookCatalogue(std::string_view address) {
    // The load completes over the following frames. The returned reference is to the template's
    // own catalogue, not a copy: a change made through it is what WriteData later saves.
    auto load = app.app().assets().LoadAsset(address);
    app.Frames(2);
    EXPECT_TRUE(load->succeeded()) << address;
    return *load->result()->GetComponent<game::CurrentDataScript>()->gamemDataSO;
  }
  // The authored catalogue of a book, untouched by any file.
  static std::vector<int> Authored(std::string_view resource) {
    // Loads the catalogue from its resource each time, which gives the expected values even after
    // a file has been applied to the book.
    return Locks(*game::LoadItemCatalogue(resource));
  }
  fs::path StoryFile(int index) const { return manager->GetFilePath(index); }
  fs::path BattleFile(int index) const { return manager->GetFilePathBattle(index); }
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // the next step reads it.
  void Seed(const fs::path &file, std::string_view text) { std::ofstream(file) << text; }

  testsupport::TestApp app;
  PersistableData *manager = nullptr;

private:
  void Boot() {
    // The templates are registered before the manager is created, so its books can be found from
    // the start.
    books::RegisterBookTemplates(app.app().assets());
    manager = books::CreatePersistableData().GetComponent<PersistableData>();
  }
};

// The index of the first locked sticker of a catalogue.
int FirstLocked(const ItemDataSO &catalogue) {
  for (int i = 0; i < catalogue.StickerCount(); ++i)
    if (catalogue.bookItemData[static_cast<size_t>(i)].lockType != LockType::Free) return i;
  return -1;
}

// In a forked child: a level-4 save under a file-size limit smaller than the file, so the
// kernel kills the process while the temporary is being written, as a crash would.
void SaveLevelFourUnderAFileSizeLimit(const fs::path &dataDir) {
  testsupport::TestApp child(testsupport::TestConfig(dataDir));
  books::RegisterBookTemplates(child.app().assets());
  auto *manager = books::CreatePersistableData().GetComponent<PersistableData>();
  game::GamePrefs::Set(game::PrefKeys::CurrentLevelState, 4);
  game::GamePrefs::Set(game::PrefKeys::StartedFirstTime, 1);
  // The preferences are written before the limits are set, so that the write which breaks the
  // limit is the book's.
  game::GamePrefs::Save();
  // A zero core limit keeps the kill from leaving a core file. Forty bytes are too few for two
  // stickers: 17 for the opening, 14 for each entry, one comma and 2 for the end make 48.
  const rlimit noCore{0, 0}, tiny{40, 40};
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  manager->OnPolicyAccepted();
  manager->SaveGameData();
  // The save completes over frames, so the process has to keep running for the write to reach the
  // limit.
  child.Frames(10);
  // Reached only if the kill did not come; the parent expects a signal, so a normal exit fails the
  // test.
  std::exit(0);
}

} // namespace

TEST(BookDataFile, IsTheCatalogueAsOneObjectOfLockTypesAndReadsBack) {
  const ItemDataSO catalogue =
      Catalogue({LockType::Free, LockType::RewardBased, LockType::CoinBased, LockType::Free});
  const std::string text = game::ItemDataToJson(catalogue);
  EXPECT_EQ(text, R"({"bookItemData":[{"lockType":0},{"lockType":1},{"lockType":2},)"
                  R"({"lockType":0}]})");

  // Every lock starts as CoinBased, so the values compared below can only have come from the text.
  ItemDataSO readBack = Catalogue(
      {LockType::CoinBased, LockType::CoinBased, LockType::CoinBased, LockType::CoinBased});
  ASSERT_TRUE(game::ApplyItemData(readBack, text));
  EXPECT_EQ(Locks(readBack), Locks(catalogue));
  EXPECT_EQ(game::ItemDataToJson(ItemDataSO{}), R"({"bookItemData":[]})");
}

// Values from 0 to 2 are accepted, and one bad entry refuses the whole file. The case with a 3 in
// the middle shows it: its first entry is a valid 0, yet the catalogue keeps its 2 there, so
// nothing is written until everything has been checked.
TEST(BookDataFile, AppliesWholeOrNotAtAll) {
  // A hundred nested arrays must be refused like any other wrong shape. The string is a named
  // variable because the table keeps only a pointer to its characters.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  struct Case {
    const char *text;
    bool usable;
    std::vector<int> after; // the three-sticker catalogue {2, 1, 0} after applying
  };
  const Case cases[] = {
      {R"({"bookItemData":[{"lockType":0},{"lockType":0},{"lockType":1}]})", true, {0, 0, 1}},
      {" {\n \"bookItemData\" : [ {\"lockType\":0}, {\"lockType\":2}, {\"lockType\":0} ] }\n",
       true,
       {0, 2, 0}},
      {R"({"bookItemData":[{"lockType":0,"x":1},{"lockType":0},{"lockType":0}],"y":2})",
       true,
       {0, 0, 0}},                // members the game does not know are ignored
      {R"({})", true, {2, 1, 0}}, // nothing to apply
      {"", false, {2, 1, 0}},     // a torn write
      {R"({"bookItemData":[{"lockType":0},{"lockTy)", false, {2, 1, 0}},
      {"[1, 2, 3]", false, {2, 1, 0}},
      {R"({"bookItemData":{"lockType":0}})", false, {2, 1, 0}},
      {R"({"bookItemData":[{"lockType":0},{"lockType":3},{"lockType":0}]})", false, {2, 1, 0}},
      {R"({"bookItemData":[{"lockType":0},{"lockType":0},{"lockType":-1}]})", false, {2, 1, 0}},
      {R"({"bookItemData":[{"lockType":0},{"lockType":1.5},{"lockType":0}]})", false, {2, 1, 0}},
      {R"({"bookItemData":[{"lockType":"0"},{"lockType":0},{"lockType":0}]})", false, {2, 1, 0}},
      {R"({"bookItemData":[{"lockType":0},{},{"lockType":0}]})", false, {2, 1, 0}},
      {R"({"bookItemData":[0,0,0]})", false, {2, 1, 0}},
      // A content update changed the book's length: the stickers both have keep their unlocks.
      {R"({"bookItemData":[{"lockType":0},{"lockType":0}]})", true, {0, 0, 0}},
      {R"({"bookItemData":[{"lockType":0},{"lockType":2},{"lockType":0},{"lockType":0}]})",
       true,
       {0, 2, 0}},
      {deep.c_str(), false, {2, 1, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh catalogue for each case, with locks that differ from one another. For the short file
    // the first two become 0 and the third keeps its own value; for the long one the fourth entry
    // is dropped.
    ItemDataSO catalogue = Catalogue({LockType::CoinBased, LockType::RewardBased, LockType::Free});
    std::string error;
    EXPECT_EQ(game::ApplyItemData(catalogue, c.text, &error), c.usable);
    // The error text is filled exactly when the file is refused, so an empty object, which changes
    // nothing, still counts as a success.
    EXPECT_EQ(error.empty(), c.usable) << error;
    EXPECT_EQ(Locks(catalogue), c.after);
  }
}

TEST(PersistableDataRun, TheFirstStartWritesBothFilesOfStateZeroFromTheAuthoredCatalogues) {
  BookDataRun run;
  run.AcceptPolicy();

  EXPECT_EQ(game::GamePrefs::Get(game::PrefKeys::StartedFirstTime), 1);
  EXPECT_EQ(PersistableData::Instance.get(), run.manager);
  // Seventeen story paths make 0 to 16 the valid level states, which is why a later test uses 17
  // as the first bad one.
  EXPECT_EQ(run.manager->currentSelectedDataStoryPath.size(), 17u);
  ItemDataSO story, battle;
  // Applying a file changes existing stickers and adds none, so both catalogues need their full
  // length first; an empty one would stay empty and prove nothing.
  story.bookItemData.resize(BookDataRun::Authored("Books/Story/Level1").size());
  battle.bookItemData.resize(BookDataRun::Authored("Books/Battle/Black").size());
  ASSERT_TRUE(fs::exists(run.StoryFile(0)));
  ASSERT_TRUE(fs::exists(run.BattleFile(0)));
  ASSERT_TRUE(game::ApplyItemData(story, *engine::ReadFile(run.StoryFile(0))));
  ASSERT_TRUE(game::ApplyItemData(battle, *engine::ReadFile(run.BattleFile(0))));
  EXPECT_EQ(Locks(story), BookDataRun::Authored("Books/Story/Level1"));
  EXPECT_EQ(Locks(battle), BookDataRun::Authored("Books/Battle/Black"));
  EXPECT_EQ(run.StoryFile(0), run.app.dataDir() / "StoryBookData_0.json");
  EXPECT_EQ(run.BattleFile(0), run.app.dataDir() / "BattleBookData_0.json");

  // A later start of the same install resets nothing.
  story.bookItemData.back().lockType = LockType::CoinBased;
  // The last sticker is changed to make the file recognisable. StartedFirstTime is already 1 after
  // the first run, so the second start has to leave this text exactly as it is.
  const std::string unlocked = game::ItemDataToJson(story);
  run.Seed(run.StoryFile(0), unlocked);
  run.Restart();
  run.AcceptPolicy();
  EXPECT_EQ(engine::ReadFile(run.StoryFile(0)), unlocked);
}

TEST(PersistableDataRun, AnUnlockOnLevelFourRewritesOnlyItsFileAndSurvivesARestart) {
  BookDataRun run;
  run.SavedState(4, true);
  // The file of level 5 is there before the start, so that the later comparison can show that
  // saving level 4 did not touch it.
  const std::string neighbour = game::ItemDataToJson(run.BookCatalogue("Books/Story/Level5"));
  run.Seed(run.StoryFile(5), neighbour);
  run.AcceptPolicy();

  ItemDataSO &level4 = run.BookCatalogue("Books/Story/Level4");
  const int sticker = FirstLocked(level4);
  ASSERT_GE(sticker, 0) << "level 4's book should have a locked sticker";
  // The unlock is made in the loaded book itself, as play would do it, and WriteData(4) then
  // writes that book's catalogue to file 4.
  level4.bookItemData[static_cast<size_t>(sticker)].lockType = LockType::Free;
  const int stickers = level4.StickerCount();
  run.manager->WriteData(4);
  run.Settle();

  std::vector<std::string> files;
  for (const auto &entry : fs::directory_iterator(run.app.dataDir()))
    if (entry.path().extension() == ".json" && entry.path().filename() != "prefs.json")
      files.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"StoryBookData_4.json", "StoryBookData_5.json"}));
  EXPECT_EQ(engine::ReadFile(run.StoryFile(5)), neighbour);

  // Back on level 4 after a restart, and on level 4 reached later in a run saved at level 2.
  for (int savedState : {4, 2}) {
    SCOPED_TRACE(savedState);
    run.Restart();
    run.SavedState(savedState, true);
    run.AcceptPolicy();
    const ItemDataSO &again = run.BookCatalogue("Books/Story/Level4");
    ASSERT_EQ(again.StickerCount(), stickers);
    EXPECT_EQ(again.bookItemData[static_cast<size_t>(sticker)].lockType, LockType::Free);
  }
}

TEST(PersistableDataRun, AnUnusableFileIsKeptAsideAndTheAuthoredCatalogueStands) {
  std::string badLock = R"({"bookItemData":[{"lockType":0})";
  // Sixteen entries match the book's length, so the lock value 7 is the only thing wrong with this
  // text.
  for (int i = 1; i < 16; ++i) badLock += R"(,{"lockType":7})"; // level 5's book has 16 stickers
  badLock += "]}";
  // Truncated, junk, empty, a bad lockType, the wrong shape; and a folder, which cannot be read
  // (as root no permission makes a file unreadable).
  for (const std::string &text :
       {std::string("{\"bookItemData\":[{\"lock"), std::string("\x01junk"), std::string(), badLock,
        std::string("[1,2]"), std::string("<folder>")}) {
    SCOPED_TRACE(text);
    BookDataRun run;
    ASSERT_EQ(BookDataRun::Authored("Books/Story/Level5").size(), 16u);
    run.SavedState(5, true);
    // The bad file is renamed and not deleted: its old name becomes free for the next save, and
    // its content can still be examined.
    const fs::path file = run.StoryFile(5), aside = file.string() + ".corrupt-1";
    // The folder has something inside it, so it cannot simply be removed as an empty one; it has
    // to be moved aside whole.
    if (text == "<folder>")
      fs::create_directories(file / "inside");
    else
      run.Seed(file, text);
    // The capture starts before the policy is accepted, because the file may be read from that
    // moment on.
    engine::LogCapture log;
    run.AcceptPolicy();

    EXPECT_EQ(Locks(run.BookCatalogue("Books/Story/Level5")),
              BookDataRun::Authored("Books/Story/Level5"));
    EXPECT_EQ(log.Count("Failed to load data from " + file.string() + ": "), 1);
    EXPECT_EQ(log.Count("kept as " + aside.string()), 1);
    // A folder has no text to compare, so for that case only its presence is checked further down.
    if (text != "<folder>") {
      EXPECT_EQ(engine::ReadFile(aside), text);
    }
    // The next save writes a fresh file and leaves the kept one alone.
    run.manager->WriteData(5);
    run.Settle();
    // Asking for a regular file matters in the folder case, where something that merely exists
    // under this name could still be the old folder.
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_TRUE(fs::exists(aside));
  }
}

TEST(PersistableDataRun, AFileOfAnOlderBookLengthKeepsItsUnlocks) {
  BookDataRun run;
  run.SavedState(5, true);
  std::vector<int> authored = BookDataRun::Authored("Books/Story/Level5");
  // The index of the first locked sticker, or the length of the list if there is none; the check
  // below stops the test in that case too.
  const int sticker = static_cast<int>(
      std::find_if(authored.begin(), authored.end(), [](int lock) { return lock != 0; }) -
      authored.begin());
  // The older file ends with this sticker. If it were also the last of the current book, both
  // would have the same length and the test would not cover a changed one.
  ASSERT_LT(sticker, static_cast<int>(authored.size()) - 1) << "needs a locked sticker not last";
  // Saved by a version whose book had fewer stickers, with that sticker bought.
  ItemDataSO older;
  // Copies stickers 0 to sticker, so the file holds sticker + 1 entries. If the first locked one
  // were at 3, it would hold four, the last of them unlocked.
  for (int i = 0; i <= sticker; ++i)
    older.bookItemData.push_back({static_cast<LockType>(authored[static_cast<size_t>(i)])});
  older.bookItemData.back().lockType = LockType::Free;
  run.Seed(run.StoryFile(5), game::ItemDataToJson(older));
  run.AcceptPolicy();

  // The expected result is the authored list with just that one lock opened: stickers beyond the
  // end of the file keep their authored value.
  authored[static_cast<size_t>(sticker)] = 0;
  EXPECT_EQ(Locks(run.BookCatalogue("Books/Story/Level5")), authored);
}

TEST(PersistableDataRun, ASaveKilledBeforeItsRenameLeavesTheOldFileReadable) {
  testsupport::TempDir dir;
  // The old save: the first locked sticker of level 4 bought.
  std::vector<int> saved;
  int sticker = -1;
  {
    // This app lives in its own block, so it has shut down before the child process and the later
    // app use the same directory.
    testsupport::TestApp probe(testsupport::TestConfig(dir.path()));
    books::RegisterBookTemplates(probe.app().assets());
    saved = BookDataRun::Authored("Books/Story/Level4");
    for (size_t i = 0; i < saved.size() && sticker < 0; ++i)
      if (saved[i] != 0) sticker = static_cast<int>(i);
    ASSERT_GE(sticker, 0);
    // The old save differs from the authored catalogue in this one lock, so reading it back cannot
    // be confused with falling back to the authored values.
    saved[static_cast<size_t>(sticker)] = 0;
    ItemDataSO old;
    for (int lock : saved) old.bookItemData.push_back({static_cast<LockType>(lock)});
    ASSERT_TRUE(engine::WriteFileAtomically(dir.path() / "StoryBookData_4.json",
                                            game::ItemDataToJson(old)));
  }

  // The statement runs in a child process, so the limits and the signal do not affect this one,
  // while the files it leaves in the shared directory remain for the checks below.
  EXPECT_EXIT(SaveLevelFourUnderAFileSizeLimit(dir.path()), ::testing::KilledBySignal(SIGXFSZ), "");

  // A leftover temporary shows that the process died after opening it and before renaming it.
  // Without this check the test could pass although no save had begun.
  bool tornTemporary = false;
  for (const auto &entry : fs::directory_iterator(dir.path()))
    tornTemporary |= entry.path().filename().string().starts_with("StoryBookData_4.json.tmp");
  EXPECT_TRUE(tornTemporary) << "the kill should have come in the middle of the save";

  testsupport::TestApp after(testsupport::TestConfig(dir.path()));
  books::RegisterBookTemplates(after.app().assets());
  engine::LogCapture log;
  auto load = after.app().assets().LoadAsset("Books/Story/Level4");
  after.Frames(2);
  ASSERT_TRUE(load->succeeded());
  // The old file must be read in full, with its unlock, and the unfinished temporary beside it
  // must not be taken for the save.
  EXPECT_EQ(Locks(*load->result()->GetComponent<game::CurrentDataScript>()->gamemDataSO), saved);
  EXPECT_FALSE(log.Contains("Failed to load data"));
}

// Some calls pass the index themselves, others take it from the saved level state: state 12 has a
// story book but no battle book, and 40 has neither. Each must log one line and write no file.
TEST(PersistableDataRun, AnIndexOutsideItsListIsLoggedAndSkipped) {
  struct Case {
    const char *name;
    int savedState;
    void (*call)(PersistableData &);
    const char *logged;
  };
  const Case cases[] = {
      {"story past the end", 0, [](PersistableData &m) { m.WriteData(17); },
       "No story book for level state 17"},
      {"story negative", 0, [](PersistableData &m) { m.WriteData(-1); },
       "No story book for level state -1"},
      {"battle past the end", 0, [](PersistableData &m) { m.WriteDataBattleAsync(9); },
       "No battle book for colour 9"},
      {"battle of a late level", 12, [](PersistableData &m) { m.SaveDataBattle(); },
       "No battle book for colour 12"},
      {"battle reset of a late level", 12, [](PersistableData &m) { m.ClearDataSetaBattle(); },
       "No battle book for colour 12"},
      {"story reset of a bad saved state", 40, [](PersistableData &m) { m.ClearDataSet(); },
       "No story book for level state 40"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BookDataRun run;
    // Marked as started before, so that accepting the policy does not write the files of state 0,
    // which the check for stray files below would report.
    run.SavedState(c.savedState, true);
    run.AcceptPolicy();
    // Begins after the start, so that the count covers the tested call and not what the start
    // itself may have logged.
    engine::LogCapture log;
    c.call(*run.manager);
    run.Settle();
    EXPECT_EQ(log.Count(c.logged), 1);
    for (const auto &entry : fs::directory_iterator(run.app.dataDir()))
      EXPECT_FALSE(entry.path().filename().string().ends_with(".json") &&
                   entry.path().filename() != "prefs.json")
          << entry.path();
  }
}

TEST(PersistableDataRun, ASecondManagerDestroysItselfAndTheFirstStartsOnce) {
  BookDataRun run;
  run.AcceptPolicy();
  PersistableData *first = run.manager;
  // The file is removed so that a second start would give itself away by writing it again.
  fs::remove(run.StoryFile(0));

  auto *second = books::CreatePersistableData().GetComponent<PersistableData>();
  // The reference turns empty once the object has been destroyed, which the raw pointer could not
  // show.
  engine::Ref<PersistableData> secondRef(second);
  second->OnPolicyAccepted();
  // The surviving manager hears of the acceptance a second time and must not run its start again.
  first->OnPolicyAccepted();
  run.Settle();

  EXPECT_FALSE(secondRef);
  EXPECT_EQ(PersistableData::Instance.get(), first);
  EXPECT_FALSE(fs::exists(run.StoryFile(0))) << "a second start would have reset the file again";
}

TEST(PersistableDataRun, StartsWhenThePolicyIsAcceptedOrAtOnceWhenItWasBefore) {
  BookDataRun run;
  run.Settle();
  EXPECT_FALSE(fs::exists(run.StoryFile(0))) << "nothing starts before the policy is accepted";
  EXPECT_FALSE(PersistableData::Instance);

  auto *panel = engine::GameObject::Create("PrivacyPanel")
                    ->AddComponent<Monetization::Runtime::PrivacyPolicyPanel>();
  // This goes through the panel, which also stores the acceptance; the restart below relies on
  // that and does not call AcceptPolicy.
  panel->Accept();
  run.Settle();
  EXPECT_EQ(PersistableData::Instance.get(), run.manager);
  EXPECT_TRUE(fs::exists(run.StoryFile(0)));
  EXPECT_TRUE(fs::exists(run.BattleFile(0)));

  // The next launch: accepted already, so the manager starts as soon as it is enabled.
  fs::remove(run.StoryFile(0));
  // Makes the next launch count as a first start, so that the removed file is written again and
  // shows that the manager really started.
  game::GamePrefs::Set(game::PrefKeys::StartedFirstTime, 0);
  run.Restart();
  // Checked before any more frames run: the instance is set as part of the restart, while the file
  // needs the frames that follow.
  EXPECT_EQ(PersistableData::Instance.get(), run.manager);
  run.Settle();
  EXPECT_TRUE(fs::exists(run.StoryFile(0)));
}
