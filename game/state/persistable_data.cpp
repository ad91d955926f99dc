/*
 * Loads, saves and resets the lock file of each book. Accepting the privacy policy starts it: the
 * first instance claims Instance, resets the files on a first run, calls for the unlock repair and
 * preloads the saved level's books. A save checks the index against an address list, loads the
 * template in a coroutine and lets SaveTemplate serialise the catalogue found on it, so what is
 * written comes from memory. ApplySavedCatalogue goes the other way, from file to catalogue. Loads
 * and writes finish later, so their outcome arrives through callbacks.
 */
#include "game/state/persistable_data.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/file_service.h"
#include "engine/io/paths.h"
#include "engine/io/safe_file.h"
#include "game/state/game_prefs.h"
#include "monetization/consent/privacy_policy_panel.h"

#include <memory>
#include <system_error>

namespace game {

using Monetization::Runtime::PrivacyPolicyPanel;

void PersistableData::OnEnable() {
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Add(this, &PersistableData::OnPolicyAccepted);
}

void PersistableData::OnDisable() {
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Remove(this, &PersistableData::OnPolicyAccepted);
}

void PersistableData::OnPolicyAccepted() {
  // Passes when there is no live Instance yet, and when this object already is Instance, which the
  // started_ test then stops. A second instance takes its whole game object with it.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  if (started_) return; // the event may be heard again; the data is started once
  // Set before StartGame, because ApplySavedCatalogue takes its file prefixes from Instance and
  // would fall back to the defaults while it is empty.
  Instance = this;
  engine::World::Current().DontDestroyOnLoad(gameObject());
  StartGame();
}

void PersistableData::StartGame() {
  started_ = true;
  // Must come before the first-start resets: they end in WriteData, which looks the index up in
  // this list and gives up with a log line if the list is empty.
  currentSelectedDataStoryPath = currentDataStoryBooksPath;
  if (GamePrefs::Get(PrefKeys::StartedFirstTime) == 0) {
    ClearDataSet();
    ClearDataSetaBattle();
    GamePrefs::Set(PrefKeys::StartedFirstTime, 1);
  }
  RepairUnlocks();

  const int index = GamePrefs::Get(PrefKeys::CurrentLevelState);
  std::error_code ec;
  // Only a book with a saved file is preloaded. The error_code form reads a filesystem error as
  // "no file" instead of throwing.
  if (std::filesystem::exists(GetFilePath(index), ec)) {
    if (auto address = BookAt(currentDataStoryBooksPath, index, "story book for level state")) {
      storyBookPath = *address;
      StartCoroutine(LoadAssetTemplate(*address, [this](engine::GameObject *book) {
        if (book) storyBook = book;
      }));
    }
  }
  if (std::filesystem::exists(GetFilePathBattle(index), ec)) {
    if (auto address = BookAt(battleStoryBooksPath, index, "battle book for colour")) {
      battleStoryBookPath = *address;
      StartCoroutine(LoadAssetTemplate(*address, [this](engine::GameObject *book) {
        if (book) battleStoryBook = book;
      }));
    }
  }
}

void PersistableData::WriteData(int currentLevelIndex, Written onWritten) {
  auto address =
      BookAt(currentSelectedDataStoryPath, currentLevelIndex, "story book for level state");
  if (!address) return;
  // The callback owns copies of the address and path, since the load may finish after this call
  // has returned. The catalogue is serialised at that point, not here, so an unlock made in
  // between is saved too.
  StartCoroutine(
      LoadAssetTemplate(*address, [address = *address, file = GetFilePath(currentLevelIndex),
                                   onWritten = std::move(onWritten)](engine::GameObject *book) {
        SaveTemplate(book, address, file, onWritten);
      }));
}

void PersistableData::WriteDataBattleAsync(int currentLevelIndex, Written onWritten) {
  auto address = BookAt(battleStoryBooksPath, currentLevelIndex, "battle book for colour");
  if (!address) return;
  battleStoryBookPath = *address;
  StartCoroutine(LoadAssetTemplate(
      *address, [this, address = *address, file = GetFilePathBattle(currentLevelIndex),
                 onWritten = std::move(onWritten)](engine::GameObject *book) {
        // A failed load leaves the earlier template in place, while SaveTemplate still receives
        // the null and logs the lost save.
        if (book) battleStoryBook = book;
        SaveTemplate(book, address, file, onWritten);
      }));
}

void PersistableData::WriteBook(BookFile file, Written onWritten) {
  if (file.shelf == BookShelf::Story)
    WriteData(file.index, std::move(onWritten));
  else
    WriteDataBattleAsync(file.index, std::move(onWritten));
}

void PersistableData::SaveGameData() { WriteData(GamePrefs::Get(PrefKeys::CurrentLevelState)); }

void PersistableData::SaveDataBattle() {
  WriteDataBattleAsync(GamePrefs::Get(PrefKeys::CurrentLevelState));
}

void PersistableData::ClearDataSet() { ClearShelf(BookShelf::Story); }

void PersistableData::ClearDataSetaBattle() { ClearShelf(BookShelf::Battle); }

// Deletes the file, then saves the template's catalogue in its place. For story state 3 with the
// default prefix, StoryBookData_3.json is removed, the template is loaded and WriteData(3) writes
// the file anew.
void PersistableData::ClearShelf(BookShelf shelf) {
  const bool story = shelf == BookShelf::Story;
  const int index = GamePrefs::Get(PrefKeys::CurrentLevelState);
  const auto address = story
                           ? BookAt(currentDataStoryBooksPath, index, "story book for level state")
                           : BookAt(battleStoryBooksPath, index, "battle book for colour");
  if (!address) return;
  const std::filesystem::path file = story ? GetFilePath(index) : GetFilePathBattle(index);

  // Removed before the template is built, so a template built by this reset starts from the
  // authored catalogue rather than the file being reset.
  std::error_code ec;
  // A file that doesn't exist is no error here: remove returns false and leaves ec clear, so a
  // first run carries on. A real error ends the reset before anything is loaded.
  std::filesystem::remove(file, ec);
  if (ec) {
    engine::Log::Error("Failed to clear data from " + file.string() + ": " + ec.message());
    return;
  }
  StartCoroutine(LoadAssetTemplate(
      *address, [this, story, index, file, address = *address](engine::GameObject *book) {
        if (!book) {
          engine::Log::Error("Failed to clear data from " + file.string() +
                             ": no book template at '" + address + "'");
          return;
        }
        if (story) {
          storyBook = book;
          storyBookPath = address;
          // Starts a second load of the same address through the normal save path, so a reset is
          // written and reported just like a save.
          WriteData(index);
        } else {
          battleStoryBook = book;
          battleStoryBookPath = address;
          WriteDataBattleAsync(index);
        }
      }));
}

std::filesystem::path PersistableData::GetFilePath(int index) const {
  return FilePath(persisterName, index);
}

std::filesystem::path PersistableData::GetFilePathBattle(int index) const {
  return FilePath(persisterName_Battle, index);
}

std::filesystem::path PersistableData::FilePath(std::string_view prefix, int index) {
  return engine::Paths::DataDir() / (std::string(prefix) + std::to_string(index) + ".json");
}

// The address is taken by value because the coroutine is suspended during the load, when a
// reference to the caller's string could dangle. A failed load still calls onLoaded, with nullptr,
// so callbacks must test for it.
engine::Routine
PersistableData::LoadAssetTemplate(std::string address,
                                   std::function<void(engine::GameObject *)> onLoaded) {
  auto load = engine::Assets::Current().LoadAsset(address);
  co_await engine::WaitFor(load);
  onLoaded(load->succeeded() ? load->result().get() : nullptr);
}

void PersistableData::ApplySavedCatalogue(BookShelf shelf, int index, ItemDataSO &catalogue) {
  const PersistableData *manager = Instance.get();
  const std::filesystem::path file =
      shelf == BookShelf::Story
          ? FilePath(manager ? manager->persisterName : kDefaultStoryPrefix, index)
          : FilePath(manager ? manager->persisterName_Battle : kDefaultBattlePrefix, index);
  // Read on the spot: the level may copy the template in this very frame. No save of this file
  // can be queued yet, because every save loads (and so builds) the template first.
  std::string error;
  engine::ReadFailure failure = engine::ReadFailure::Missing;
  const auto text = engine::ReadFile(file, &error, &failure);
  if (!text && failure == engine::ReadFailure::Missing) return; // never saved: authored stands
  // Two cases go on past this line: a file that exists but could not be read, and text that
  // ApplyItemData refused. Either way the catalogue is unchanged and error holds the cause.
  if (text && ApplyItemData(catalogue, *text, &error)) return;
  // The next save of this book would replace the file and every unlock in it.
  std::string asideError;
  // Has its own error string, so the log line below can give both the original cause and the
  // reason the file could not be kept.
  const auto aside = engine::KeepAside(file, &asideError);
  engine::Log::Error(
      "Failed to load data from " + file.string() + ": " + error +
      (aside ? "; kept as " + aside->string() : "; couldn't be kept aside: " + asideError));
}

// Looks in the same lists as WriteData and WriteDataBattleAsync, so it names the book that
// WriteBook would save for the same file.
std::optional<std::string> PersistableData::BookAddress(BookFile file) const {
  return file.shelf == BookShelf::Story
             ? BookAt(currentSelectedDataStoryPath, file.index, "story book for level state")
             : BookAt(battleStoryBooksPath, file.index, "battle book for colour");
}

std::optional<std::string> PersistableData::BookAt(const std::vector<std::string> &list, int index,
                                                   std::string_view what) {
  // The sign is tested before the cast, which would turn -1 into a huge index. A list of nine
  // accepts 0 to 8.
  if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
  engine::Log::Error("[PersistableData] No " + std::string(what) + " " + std::to_string(index) +
                     " (the list has " + std::to_string(list.size()) + ")");
  return std::nullopt;
}

void PersistableData::SaveTemplate(engine::GameObject *bookTemplate, const std::string &address,
                                   const std::filesystem::path &file, Written onWritten) {
  if (!bookTemplate) {
    engine::Log::Error("Failed to save data to " + file.string() + ": no book template at '" +
                       address + "'");
    return;
  }
  const auto *link = bookTemplate->GetComponentInChildren<CurrentDataScript>(true);
  if (!link || !link->gamemDataSO) {
    engine::Log::Error("Failed to save data to " + file.string() + ": the book at '" + address +
                       "' has no catalogue");
    return;
  }
  // The JSON text is built here, before the write is queued, so later unlocks don't alter this
  // write and need a save of their own.
  auto write =
      engine::FileService::Current().WriteTextAsync(file, ItemDataToJson(*link->gamemDataSO));
  // The file service has logged the cause; this line says which book lost its save.
  write->OnCompleted([weak = std::weak_ptr(write), file, onWritten = std::move(onWritten)] {
    const auto done = weak.lock();
    const bool written = done && done->succeeded();
    if (!written)
      engine::Log::Error("Failed to save data to " + file.string() + ": the file was not written");
    if (onWritten) onWritten(written);
  });
}

} // namespace game
