// The story data manager: owns the lists of book addresses and keeps each book's catalogue in
// its data file (prefix + index + ".json" in the data directory), one per story level state and
// one per battle colour. One instance for the whole process, kept across scene loads, started by
// the acceptance of the privacy policy.
//
// Saves go through the file service's safe write, in the order they were asked for. A book's
// file is read back when its template is first built in a run (AddBookDataLink), whatever level
// reaches it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "game/state/current_data_script.h"
#include "game/state/item_data.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PersistableData : public engine::Behaviour<PersistableData> {
public:
  // Absent until the first policy acceptance, and once its object is gone.
  static inline engine::Ref<PersistableData> Instance;

  static constexpr std::string_view kDefaultStoryPrefix = "StoryBookData_";
  static constexpr std::string_view kDefaultBattlePrefix = "BattleBookData_";

  // File-name prefixes of the story and battle files. Changing them orphans every saved file.
  std::string persisterName{kDefaultStoryPrefix};
  std::string persisterName_Battle{kDefaultBattlePrefix};
  // Story book addresses by level state; the length is the story's number of states.
  std::vector<std::string> currentDataStoryBooksPath;
  // The list in use, set from currentDataStoryBooksPath by StartGame; the level controller takes
  // its book address from it.
  std::vector<std::string> currentSelectedDataStoryPath;
  // Battle book addresses by theme colour (nine).
  std::vector<std::string> battleStoryBooksPath;
  // The last story and battle book templates loaded here, and their addresses.
  engine::Ref<engine::GameObject> storyBook;
  std::string storyBookPath;
  engine::Ref<engine::GameObject> battleStoryBook;
  std::string battleStoryBookPath;

  // The privacy policy was accepted: the first instance becomes Instance, survives scene loads
  // and starts the game data; any later instance destroys itself.
  void OnPolicyAccepted();
  // First start resets both files of the saved level state; then the saved level's books are
  // loaded (and so their files applied) ahead of the level.
  void StartGame();

  // Called once the file is written (true) or could not be (false; logged already). A save that
  // never starts (an unknown index, a book that does not load) does not call it.
  using Written = std::function<void(bool)>;
  // Saves the story book of level state `currentLevelIndex` from the template in memory.
  void WriteData(int currentLevelIndex, Written onWritten = {});
  // Saves the battle book of colour `currentLevelIndex` from the template in memory.
  void WriteDataBattleAsync(int currentLevelIndex, Written onWritten = {});
  // Either of the two, by the file's shelf.
  void WriteBook(BookFile file, Written onWritten = {});
  // Redoes the unlocks of the unlock journal (unlock_journal.h) that a kill kept from their book
  // file, and removes each entry once its file holds it. Run by StartGame before any level.
  void RepairUnlocks();
  // The same for the saved level state ("CurrentLevelState").
  void SaveGameData();
  void SaveDataBattle();
  // Resets the story (battle) file of the saved level state to the catalogue the book's template
  // has in memory: the authored one unless the template was built earlier in this run.
  void ClearDataSet();
  void ClearDataSetaBattle();

  std::filesystem::path GetFilePath(int index) const;
  std::filesystem::path GetFilePathBattle(int index) const;

  // Loads the template at `address` (no copy) and calls `onLoaded` with it, or with nullptr when
  // the load fails. Runs as a routine of this component.
  engine::Routine LoadAssetTemplate(std::string address,
                                    std::function<void(engine::GameObject *)> onLoaded);

  // Overwrites `catalogue` from the book's data file, all or nothing (see ApplyItemData): a
  // missing file changes nothing; an unreadable or unusable one is logged, changes nothing and is
  // kept aside as "<file>.corrupt-N", so no save replaces it. Uses Instance's prefixes, or the
  // defaults before there is one.
  static void ApplySavedCatalogue(BookShelf shelf, int index, ItemDataSO &catalogue);

protected:
  // Listens to the privacy panel's policy-accepted event (heard at once when already accepted).
  void OnEnable() override;
  void OnDisable() override;

private:
  static std::filesystem::path FilePath(std::string_view prefix, int index);
  // The entry, or nothing (logged) for an index outside the list.
  static std::optional<std::string> BookAt(const std::vector<std::string> &list, int index,
                                           std::string_view what);
  std::optional<std::string> BookAddress(BookFile file) const;
  // Writes the data link of the template at `address` to `file`; failures are logged.
  static void SaveTemplate(engine::GameObject *bookTemplate, const std::string &address,
                           const std::filesystem::path &file, Written onWritten);
  void ClearShelf(BookShelf shelf);

  bool started_ = false;
};

} // namespace game
