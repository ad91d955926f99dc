// SelectionManager: the doll-selection screen of level 1 (the girls) and of the second half of
// the first pair (the boys), and the placing of the doll into the clothing book on every level.
//
// Cards open (remote order) → a tap → the other cards fly away, the chosen one comes to the
// centre and turns into the full figure → a down-swipe peels her off her sticker sheet → speech
// (girls only) → onModelSelectionFinished, coin bar and 100 coins → the book arrives and the
// figure flies into it.
//
// Index: statics · scene-wired · run-time · operations · life cycle
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/event/event.h"
#include "game/state/doll_records.h"
#include "game/state/level_links.h"
#include "game/state/selection_sequence.h"
#include "game/story/selection_card.h"
#include "game/story/selection_hand.h"

#include <string_view>
#include <vector>

namespace game {

class SelectionManager : public engine::Behaviour<SelectionManager>, public SelectionLink {
public:
  // ---- statics --------------------------------------------------------------------------------
  // The screen of the running level; logs "Is Instance Null" when there is none.
  static SelectionManager *Instance();
  static inline bool isSelectionDone = false;       // a card has been chosen (reset when enabled)
  static inline engine::Event<int> onModelSelected; // the chosen doll index
  // Start-of-process values, listeners included (registered with LevelStatics::ResetProcess).
  static void ResetStatics();

  // ---- scene-wired ----------------------------------------------------------------------------
  std::vector<engine::Ref<engine::GameObject>> hideObjsAfterModelSelect, showObjsAfterModelSelect;
  engine::Ref<engine::Transform> coinBarTr;
  float swipeThreshold = 100;                                               // play-area pixels
  std::vector<engine::Ref<engine::Transform>> FemaleModelPos, MaleModelPos; // card anchors
  std::vector<ModelsDataPtr> femaleModelsDataSO, maleModelsDataSO;
  engine::Ref<engine::GameObject> cardTemplate; // an inactive Model_Ui_Script card
  engine::Ref<engine::GameObject> modelCloudPopUp;
  engine::Ref<HandIndicatorAnim> handIndicator;

  // ---- run-time -------------------------------------------------------------------------------
  bool checkSwipe = false;
  engine::Vec2 swipeStartPos{};
  std::int32_t currentSelectedModelId = 0;
  // Every card shown, duplicates included (the character model's list holds one per index).
  std::vector<engine::Ref<Model_Ui_Script>> spawnedCards;

  // ---- operations -----------------------------------------------------------------------------
  // A card was chosen; `card` names it when the same doll is offered twice.
  void SelectedModel(int modelIndex, Model_Ui_Script *card = nullptr);
  void ModelDialogueStart(); // the peel animation ended
  void ModelDialogueEnds();  // the speech pop-up closed (at once for the boy)
  void SpawnMaleCharacter(); // raises onModelSelectionFinished
  // Opens the cards of one group: sorted by `sequence`, one per anchor at most.
  void OpenCards(std::vector<ModelsDataPtr> &dolls,
                 const std::vector<engine::Ref<engine::Transform>> &anchors,
                 const DollsSequence &sequence, std::string_view groupName, bool boys);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

private:
  enum class Placement { None, Selection, Direct };
  void Listen(Placement placement);
  void OnDressUpStarted(engine::GameObject *book);
  void PlaceBySelection(engine::GameObject *book);
  void PlaceDirectly(engine::GameObject *book);
  engine::GameObject *SpawnDollInto(engine::GameObject *book); // the saved doll's template copy
  CharacterModel *Group() const; // the level's girls or boys on the level controller
  void OnChosenCardCentred(Model_Ui_Script *card);
  void Peel(Model_Ui_Script *card);
  void PlayPeelSound();
  void ShowCoinBar();
  Model_Ui_Script *SavedCard() const;
  static void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>> &objects,
                           bool active);

  Placement placement_ = Placement::None;
  bool swipePressed_ = false; // a press began while the swipe was watched
  bool peeled_ = false;       // the one peel of this screen has started
  bool boys_ = false;

  static inline engine::Ref<SelectionManager> instance_;
};

} // namespace game
