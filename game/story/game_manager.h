// GameManager: runs one story level in the "Gameplay" scene and hosts the hub of static events.
//
// The level: read the saved state → doll selection or the clothing book at once → three
// distinct slots dressed → dress-up tick → makeup book and three kinds of makeup (or makeup
// skipped) → makeup tick → the episode → level-complete screen → the diary.
//
// Index: statics · scene-wired references · run-time fields · operations · life cycle
// Sources: game_manager.cpp (creation, start, spawning, diary), game_manager_progress.cpp
// (dress-up and makeup progress, tick buttons, hints), game_manager_effects.cpp (particles,
// emoji, badges, coins, talking wobble), game_manager_host.cpp (the book's host).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/book/book_host.h"
#include "game/state/book_item_type.h"
#include "game/state/doll_records.h"
#include "game/state/hub_events.h"
#include "game/state/item_data.h"
#include "game/state/level_links.h"
#include "game/state/story_progress.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// It is the book's host in a story level (Book::BookHost): it installs itself when created.
class GameManager : public engine::Behaviour<GameManager>,
                    public HubEvents<GameManager>,
                    public Book::BookHost {
public:
  // ---- statics: process-wide, they survive scene loads ----------------------------------------
  static inline engine::Ref<GameManager> instance; // the current controller; absent between levels
  // The level state and number while a scene runs (the same record the splash fills).
  static inline GamePlayStates_CurrentStory &gameStates = StoryProgress.gameStates;
  static inline std::int32_t &levelNum = StoryProgress.levelNum;
  // The level reset (LevelStatics) puts the per-level ones back when a level scene starts.
  static inline bool isIndicatorHasShown = false;     // the level-1 swipe hint has been handled
  static inline bool DressUpItemPlaced = false;       // the first sticker has landed (per level)
  static inline bool isItemPlacedOnCharacter = false; // per level
  static inline int itempickCount = 0;
  static inline bool isMakeUpStarted = false;
  static inline bool MakeUpItemPlaced = false;
  static inline bool isGameStarted = false;

  // ---- scene-wired references (the scene builds them; the controller never creates them) ------
  CharacterModel femaleCharacter, maleCharacter;
  CharacterModel characterModel;             // the one this level uses
  std::vector<std::string> storyBookPaths;   // clothing book address per level state
  std::vector<std::string> episodeAddresses; // story episode address per level state
  std::string makeUpBookAddress;
  engine::Ref<engine::GameObject> makeUpBook; // the scene's makeup book; absent in scenes without
  engine::Ref<engine::GameObject> LevelComplete;
  engine::Ref<engine::Transform> LevelComplete_EnvironmentParent;
  engine::Ref<engine::Transform> gameplayNameTagObj;
  engine::Ref<engine::ui::Text> levelNameText, levelDayText;
  std::vector<std::string> levelNames; // level title per level state
  std::vector<engine::SpritePtr> specialDresses, specialDresses_Icons; // by level number - 1
  engine::Ref<engine::ui::Image> rewardBtnDressImg;
  // Each sits under a parent with the pulsing highlight animator; the parent's second child is
  // the pointing hint.
  engine::Ref<engine::ui::Button> dressUpBtn, makeUpBtn;
  engine::Ref<engine::GameObject> dressUpUi, makeUpUi, dressUpUi_TasksBullets,
      makeUpUi_TasksBullets, TopUi, idleTimerObject;
  engine::Ref<engine::Transform> tissueCleanerTr, tubeTr;
  engine::Ref<engine::GameObject> dragTutorialText, SwipeToTurnPageTutorial;
  std::vector<engine::Ref<engine::ParticleSystem>> emojiParitcles;
  engine::Ref<engine::ParticleSystem> itemPlacedParticles;
  engine::Ref<engine::Transform> StorySnapingImg; // the area filed into the diary
  // Where the doll stands for makeup, and where she jumps to after it (the big hand takes her
  // from there onto the episode card).
  engine::Ref<engine::Transform> characterForMakeUpTr, character_After_MakeUpTr;
  // Inactive scene objects copied by the badge helpers (the coin badge's first grandchild is
  // its count text) and by the stickers' id labels.
  engine::Ref<engine::GameObject> videoBadgeTemplate, coinBadgeTemplate, itemIdLabelTemplate;

  // ---- run-time fields ------------------------------------------------------------------------
  std::string dressUpBookPath;
  engine::Ref<engine::GameObject> spawnedBook;
  std::shared_ptr<ItemDataSO> currentItemData; // the spawned book's catalogue
  engine::Ref<DollLink> modelScript;           // the doll on screen, set by the selection screen
  engine::Ref<engine::GameObject> currentModelObj;
  std::vector<BookItemTypeMain> requiredItemsToComplete; // distinct slots of the current step
  bool isDressUpCompleted = false;
  bool isMakeUpCompleted = false;
  bool isTissueShown = false;
  bool isFlipped = false;
  std::map<BookItemTypeMain, int> AppliedItemsData; // slot → worn item index, -1 freed
  engine::SpritePtr SpecialDress;
  bool isSpecialDressApplied = false;
  int addCoins = 0; // the pending coin award

  // ---- operations other components call -------------------------------------------------------
  // A sticker landed in `itemMainType`: true once three distinct slots are dressed.
  bool IsDressingCompleted(BookItemTypeMain itemMainType) override;
  // A makeup tool finished on `itemMainType`: true once three distinct kinds are done.
  bool IsMakeUpCompleted(BookItemTypeMain itemMainType) override;
  void DressingCompleted() override;
  void DressUpTickButton();
  void MakeUpTickButton();
  void ClickDressUpNextBtn();
  void ClickMakeUpNextBtn();
  void SpawnDressUpBook();
  void SpawnLevelComplete();
  void SpawnMemoryDiary();
  void PageIsFlipped() override;
  void ShowDragTutorial() override;
  void CancelSwipeTutorial() override;
  void RotateLevelNamePopUp() override;
  // The name tag shrinks away and hides: the episode card and the diary stand where it peeked
  // out above them.
  void HideLevelNameTag();
  void ShowParticles(engine::Vec3 position) override; // world position
  void PlayRandomEmoji(engine::Vec3 position);        // world position
  // Copies of the badge templates under `parent`, active; nullptr without a template.
  engine::GameObject *GetRewardIconObject(engine::Transform *parent) override;
  engine::GameObject *GetCoinIconObject(engine::Transform *parent, int coins) override;
  void UpdateCoin(int coins, engine::Vec3 startPosition);
  // Await it to wait out `duration`; without allowMovingPos nothing moves and it ends at once.
  engine::Routine StartTalkingAnimation(engine::Transform *tr, float duration, bool allowMovingPos);
  void StopTalkingAnimation(engine::Transform *tr, bool allowMovingPos);
  void CloseHandTutObj();
  void MakeUpBook_In();

  // ---- the book's host (game_manager_host.cpp) -----------------------------------------------
  EventHub &Hub() override { return hub; }
  Book::HostFlags Flags() override;
  std::string_view ControllerName() const override { return "GameManager"; }
  std::shared_ptr<ItemDataSO> Catalogue() override { return currentItemData; }
  BookFile CatalogueFile() const override;
  bool StickersAreFree() const override; // the nail level
  AppliedItems &WornItems() override { return AppliedItemsData; }
  ModelScript *Doll() override;
  void SetDoll(ModelScript *doll) override;
  bool &SpecialDressApplied() override { return isSpecialDressApplied; }
  Book::DollSpots Spots() override;
  int DesignLevelNumber() const override { return levelNum; }
  bool AnnouncesPlacements() const override { return levelNum == 1; }

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  engine::Routine StartRoutine();
  void OpenDollSelection();
  void ShowLevelNameBubble();
  void HideTickButtons();
  engine::Routine SpawnDressUpBookRoutine();
  engine::Routine SpawnMakeUpBookRoutine();
  void SendLevelStartAnalytics();
  void ShowDressUpUi();
  void ShowMakeUpUi();
  void SkipMakeUp(float delay);
  bool IsMakeUpToolBusy() const;
  void CelebrateAt(const engine::ui::Button *button);
  bool AddRequiredSlot(BookItemTypeMain slot); // false when the slot was counted already
  void ShowTickButton(engine::ui::Button *button, bool showHint);
  void OnModelScreenComplete();
  void OnItemPickedMethod();
  void OnBookItemPlacedComplete();
  void SwipeHintStep();
  void PlaceCharacterToTheCard();
  void OnBookCatalogueStarted(std::shared_ptr<ItemDataSO> catalogue);

  engine::Quat initialRotation;   // of the character the talking wobble moves
  engine::Vec3 initialPosition{}; // local
};

} // namespace game
