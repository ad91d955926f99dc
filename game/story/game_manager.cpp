// Index: statics · creation and start · the start routine's branch · spawning (clothing book,
// makeup book, episode) · diary hand-over
#include "game/story/game_manager.h"

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/book/book_links.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/current_data_script.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/state/persistable_data.h"
#include "game/story/story_length.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

namespace game {

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
using Monetization::Runtime::ProgressionStatus;
using S = GamePlayStates_CurrentStory;
namespace names = AnalyticsNames;

namespace {
// An entry of a per-state or per-level table, or nothing when the index is outside it (a saved
// state is never validated).
template <class T> const T *Entry(const std::vector<T> &table, int index) {
  // The test runs on the signed value, so an index of -1 (a level number of 0 less one) is caught
  // here. Cast to size_t first, it would become a huge number.
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<size_t>(index)];
}
} // namespace

// ---- statics ----------------------------------------------------------------------------------

namespace {
// Awake runs the level reset, which puts both flags back to false, so a sticker placed in the last
// level does not count as placed in this one.
const LevelStatic<bool> kStoryDressUpItemPlaced{GameManager::DressUpItemPlaced, false};
const LevelStatic<bool> kStoryItemPlaced{GameManager::isItemPlacedOnCharacter, false};
// The rest lives for the whole run; tests run many apps in one process.
const ProcessReset kStoryProcessReset{[] {
  GameManager::instance.Reset();
  GameManager::isIndicatorHasShown = false;
  GameManager::itempickCount = 0;
  GameManager::isMakeUpStarted = false;
  GameManager::MakeUpItemPlaced = false;
  GameManager::isGameStarted = false;
  // The events are as process-wide as the flags above: handlers registered by one app would still
  // be there for the next one if they were not dropped here.
  GameManager::ClearAll();
  SelectionLink::onModelSelectionFinished.Clear();
  NailSalonLink::OnNailArtComplete.Clear();
  Book::BookHost::Uninstall();
}};
} // namespace

// ---- creation and start -----------------------------------------------------------------------

void GameManager::Awake() {
  // A level left half-way (a sticker held, a page turning) must not block this one.
  LevelStatics::ResetLevel();
  instance = this;
  Book::BookHost::Install(*this);
  // On the first run nothing is saved, so the state already in memory is stored and read straight
  // back. From here on the preference and gameStates agree.
  if (!GamePrefs::Has(PrefKeys::CurrentLevelState))
    GamePrefs::Set(PrefKeys::CurrentLevelState, static_cast<int>(gameStates));
  const int saved = GamePrefs::Get(PrefKeys::CurrentLevelState);
  gameStates = static_cast<S>(saved);
  engine::Input::multiTouchEnabled = false;
  // Page turning is allowed only while the level sets itself up; StartRoutine switches it off
  // again near its end.
  AppConstants.canFlipBook = true;
  DiaryLink::isStoryClicked = false;
  // The data manager's list in use wins over the scene's copy of the authored one.
  const PersistableData *data = PersistableData::Instance.get();
  const std::vector<std::string> &paths = data && !data->currentSelectedDataStoryPath.empty()
                                              ? data->currentSelectedDataStoryPath
                                              : storyBookPaths;
  if (const std::string *path = Entry(paths, saved)) {
    dressUpBookPath = *path;
  } else {
    // A state past the story-path list spawns no book; the empty address fails like any other.
    dressUpBookPath.clear();
    engine::Log::Warning("[GameManager] no clothing book for level state " +
                         StoryStateName(gameStates));
  }
}

void GameManager::OnEnable() {
  OnItemPicked.Add(this, &GameManager::OnItemPickedMethod);
  CurrentDataScript::OnBookCatalogueStarted.Add(this, &GameManager::OnBookCatalogueStarted);
}

// This replaces the catalogue that the spawn routine took from the book. Whichever of the two runs
// later decides what Catalogue() hands out.
void GameManager::OnBookCatalogueStarted(std::shared_ptr<ItemDataSO> catalogue) {
  currentItemData = std::move(catalogue);
}

void GameManager::Start() { StartCoroutine(StartRoutine()); }

// The last two handlers are not added by OnEnable but by StartRoutine, and only for some level
// states. They are removed here without asking which state it was.
void GameManager::OnDisable() {
  OnItemPicked.Remove(this, &GameManager::OnItemPickedMethod);
  CurrentDataScript::OnBookCatalogueStarted.Remove(this, &GameManager::OnBookCatalogueStarted);
  OnMakeUpCompleted.Remove(this, &GameManager::SpawnLevelComplete);
  OnLevelCompleteScreenClosed.Remove(this, &GameManager::SpawnMemoryDiary);
}

void GameManager::OnDestroy() {
  // The next level's controller may have put itself into the static before this one is destroyed;
  // clearing it without the test would wipe out the new one.
  if (instance == this) instance.Reset();
}

// ---- the start routine's branch ---------------------------------------------------------------

engine::Routine GameManager::StartRoutine() {
  co_await engine::WaitEndOfFrame();
  const int state = static_cast<int>(gameStates);
  // States past Level13 get no level number, doll, completion handlers or book. For them only the
  // common tail of this routine runs: the name bubble, the reward dress, the tick buttons and the
  // ad call.
  const bool aboveStory = state > static_cast<int>(S::Level13);
  if (!aboveStory) UpdateLevelNum_CurrentStory();
  const bool nailLevel = gameStates == S::Level12;
  if (!aboveStory && !nailLevel)
    characterModel = UsesBoyDoll(gameStates) ? maleCharacter : femaleCharacter;

  // The end of a level is a chain of events: makeup completed opens the episode, and closing the
  // level-complete screen arms the diary. The nail level stays out of the first link because it
  // opens its episode directly below, and a second call would load it twice.
  if (!aboveStory) OnLevelCompleteScreenClosed.Add(this, &GameManager::SpawnMemoryDiary);
  if (!aboveStory && !nailLevel) OnMakeUpCompleted.Add(this, &GameManager::SpawnLevelComplete);

  // Level 1 offers the doll selection until GameCompleted is 1; after that it goes straight to the
  // book. Level3_B offers it every time.
  if (gameStates == S::Level1) {
    if (!isIndicatorHasShown) OnBookItemPlaced.Add(this, &GameManager::OnBookItemPlacedComplete);
    if (GamePrefs::Get(PrefKeys::GameCompleted) == 1)
      SpawnDressUpBook();
    else
      OpenDollSelection();
  } else if (gameStates == S::Level3_B) {
    OpenDollSelection();
  } else if (nailLevel) {
    // The start is normally reported once the clothing book has spawned. The nail level spawns
    // none, so it reports here and goes on to its episode.
    SendLevelStartAnalytics();
    SpawnLevelComplete();
  } else if (!aboveStory) {
    SpawnDressUpBook();
  }

  ShowLevelNameBubble();
  // Both tables count from level 1: level 4 reads entry 3. When there is no entry the dress and
  // the button image keep what they had.
  if (const engine::SpritePtr *dress = Entry(specialDresses, levelNum - 1)) SpecialDress = *dress;
  if (const engine::SpritePtr *icon = Entry(specialDresses_Icons, levelNum - 1);
      icon && rewardBtnDressImg)
    rewardBtnDressImg->sprite = *icon;
  AppConstants.canFlipBook = false;
  // In the test arm the buttons are visible from the start, and ShowTickButton later only makes
  // them tappable instead of showing them.
  if (GamePrefs::Get(PrefKeys::TickButtonGrayedOutTest) == 1) {
    for (engine::ui::Button *button : {dressUpBtn.get(), makeUpBtn.get()})
      if (button) button->gameObject()->SetActive(true);
  } else {
    HideTickButtons();
  }
  // A medium rectangle left by a panel of the last screen does not stay over the level.
  MonetizationServices::Ads::HideMrec();
}

void GameManager::OpenDollSelection() {
  // The handler is added before the selection models are switched on, so a selection that finishes
  // during activation is still heard.
  SelectionLink::onModelSelectionFinished.Add(this, &GameManager::OnModelScreenComplete);
  if (characterModel.modelParent) characterModel.modelParent->SetActive(true);
}

void GameManager::OnModelScreenComplete() {
  // One selection starts one book, hence the removal first. The book begins to load 2 seconds
  // later, and the dress-up screen follows 1 second after that.
  SelectionLink::onModelSelectionFinished.Remove(this, &GameManager::OnModelScreenComplete);
  Invoke("SpawnDressUpBook", 2, [this] { SpawnDressUpBook(); });
}

void GameManager::ShowLevelNameBubble() {
  // Without titles the day text is left alone too. The title goes by level state and the day by
  // level number, so the two need not be the same count.
  if (levelNames.empty()) return;
  if (const std::string *title = Entry(levelNames, static_cast<int>(gameStates));
      title && levelNameText)
    levelNameText->text = *title;
  if (levelDayText) levelDayText->text = "Day " + std::to_string(levelNum);
}

void GameManager::HideTickButtons() {
  for (engine::ui::Button *button : {dressUpBtn.get(), makeUpBtn.get()}) {
    if (!button) continue;
    // The highlight animator sits on the parent, which stays active when the button is hidden, so
    // it has to be stopped separately.
    if (engine::Transform *parent = button->transform()->parent())
      if (auto *highlight = parent->gameObject()->GetComponent<engine::Animator>())
        highlight->SetEnabled(false);
    button->gameObject()->SetActive(false);
  }
}

// ---- spawning ---------------------------------------------------------------------------------

void GameManager::SpawnDressUpBook() {
  // The screen and the book run side by side: the screen appears after 1 second whether or not the
  // load has finished by then.
  Invoke("ShowDressUpUi", 1, [this] { ShowDressUpUi(); });
  StartCoroutine(SpawnDressUpBookRoutine());
}

engine::Routine GameManager::SpawnDressUpBookRoutine() {
  const engine::LoadPtr load = engine::Assets::Current().InstantiateAsync(dressUpBookPath);
  co_await engine::WaitFor(load);
  engine::GameObject *book = load->succeeded() ? load->result().get() : nullptr;
  if (!book) {
    engine::Log::Message("Failed");
    engine::Log::Error("ERROR: SpawnDressUpBook failed - book is null!");
    co_return;
  }
  book->transform()->SetPosition({0, 0, 0});
  book->transform()->SetRotation(engine::Quat::Identity());
  auto *data = book->GetComponent<CurrentDataScript>();
  // Without this component there is no catalogue to play with, so the copy is destroyed instead of
  // being left in the scene while spawnedBook does not point to it.
  if (!data) {
    engine::Log::Error("ERROR: CurrentDataScript component not found!");
    engine::Destroy(book);
    co_return;
  }
  // The catalogue and the book are set before the event, so that its handlers already find them
  // through the controller. The start is reported last, and a failed load reports none.
  currentItemData = data->ItemData;
  spawnedBook = book;
  OnDressUpStarted.Raise(book);
  SendLevelStartAnalytics();
}

void GameManager::SendLevelStartAnalytics() {
  GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, names::LevelEvent(levelNum));
  const std::string level = names::LevelParam(levelNum);
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction, {"Levels", level, "Start"});
  MonetizationServices::Analytics::SendEvent(names::GameDataProduction, {"Start_Funnel", level});
}

void GameManager::MakeUpBook_In() { StartCoroutine(SpawnMakeUpBookRoutine()); }

engine::Routine GameManager::SpawnMakeUpBookRoutine() {
  const engine::LoadPtr load = engine::Assets::Current().InstantiateAsync(makeUpBookAddress);
  co_await engine::WaitFor(load);
  engine::GameObject *book = load->succeeded() ? load->result().get() : nullptr;
  if (!book) {
    engine::Log::Error("Failed to spawn makeup book.");
    co_return;
  }
  book->transform()->SetPosition({0, 0, 0});
  engine::Log::Message("Makeup book spawned successfully.");
  // The scene's own makeup book is switched on only after the load has succeeded; on failure it
  // stays as it was.
  if (makeUpBook) makeUpBook->SetActive(true);
}

void GameManager::SpawnLevelComplete() {
  // The screen goes up before the load begins. A state outside the address table passes an empty
  // address and ends in the failure branch below.
  if (LevelComplete) LevelComplete->SetActive(true);
  const std::string *address = Entry(episodeAddresses, static_cast<int>(gameStates));
  const engine::LoadPtr load = engine::Assets::Current().InstantiateAsync(
      address ? *address : std::string(), LevelComplete_EnvironmentParent.get());
  // The callback holds the load but not the controller. What it calls is static or free, so it
  // does not depend on this level still being there.
  load->OnCompleted([load] {
    if (load->succeeded() && load->result()) {
      engine::Log::Message("Level environment spawned successfully.");
      return;
    }
    engine::Log::Error("Failed to spawn level environment.");
    // Without its episode the level still ends as an episode's end would, or the player is
    // left with the doll held up and nothing to tap.
    AdvanceCurrentStory(StoryStateCount(), 1, StoryRestart::DeleteAndStoreZero);
    // Raised after the story has advanced, so handlers already see the new progress.
    OnEnvironmentWorkingComplete.Raise();
  });
}

// ---- diary hand-over --------------------------------------------------------------------------

void GameManager::SpawnMemoryDiary() {
  // Nothing is spawned here. The doll area is filed later, when the placement on the card starts.
  OnStoryPlacementStarts.Add(this, &GameManager::PlaceCharacterToTheCard);
}

void GameManager::PlaceCharacterToTheCard() {
  GameAnalytics::NewDesignEvent(names::LevelEvent(levelNum, names::EndCardPlacingStart));
  if (!DiaryLink::Instance)
    engine::Log::Error("MemoryDiary.DiaryController.Instance is null!");
  else if (!StorySnapingImg)
    engine::Log::Error("StorySnapingImg is null!");
  else
    DiaryLink::Instance->SnapImage(StorySnapingImg.get());
  // The handler removes itself even when the picture could not be taken, so each closed
  // level-complete screen leads to one attempt.
  OnStoryPlacementStarts.Remove(this, &GameManager::PlaceCharacterToTheCard);
}

} // namespace game
