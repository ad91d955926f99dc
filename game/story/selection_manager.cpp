// Index: statics and life cycle · opening the cards · choosing · the down-swipe · speech and
// coins · placing the doll into the book
#include "game/story/selection_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/shell/fades.h"
#include "game/shell/game_haptics.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "game/story/selection_names.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <algorithm>

namespace game {

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
using S = GamePlayStates_CurrentStory;
namespace names = SelectionNames;

namespace {

constexpr int kCoinAward = 100;

// Reports one step of the doll choice, with the current level's number, to analytics.
void SendSelectionEvent(std::string_view step) {
  MonetizationServices::Analytics::SendEvent(
      AnalyticsNames::GameDataProduction,
      {std::string(names::Levels), AnalyticsNames::LevelParam(names::LevelNumber()),
       std::string(names::ModelSelection), std::string(step)});
}

// The key follows the current story state, so the index saved by OnChosenCardCentred is found
// again by SavedCard and SpawnDollInto only while that state stays the same.
const PrefKey<int> &DollKey() { return PrefKeys::DollId(GameManager::gameStates); }

const ProcessReset kSelectionProcessReset{&SelectionManager::ResetStatics};

} // namespace

// ---- statics and life cycle -------------------------------------------------------------------

SelectionManager *SelectionManager::Instance() {
  if (!instance_) engine::Log::Warning("Is Instance Null");
  return instance_.get();
}

// Clears the listeners along with the flags, because static events would otherwise carry the old
// run's subscriptions into the next one.
void SelectionManager::ResetStatics() {
  instance_.Reset();
  isSelectionDone = false;
  onModelSelected.Clear();
  onModelSelectionFinished.Clear();
}

void SelectionManager::Awake() { instance_ = this; }

void SelectionManager::OnDestroy() {
  // Gives up the registration only if it is still this object's, so a manager that woke later
  // keeps its own.
  if (instance_ == this) instance_.Reset();
}

// Chooses what the level needs from the selection. Level1 on a first run and Level3_B open cards
// and later place the doll by moving the peeled figure. Other levels up to Level13 hide the card
// objects and place the saved doll directly, except Level12, which only reports its start.
void SelectionManager::OnEnable() {
  isSelectionDone = false;
  const S state = GameManager::gameStates;
  boys_ = UsesBoyDoll(state);
  const int n = names::LevelNumber();
  if (state == S::Level1) {
    if (GamePrefs::Get(PrefKeys::GameCompleted) == 1) {
      // No cards on a second run through the story: their caption must not stay on screen.
      SetActiveAll(hideObjsAfterModelSelect, false);
      Listen(Placement::Direct);
    } else {
      OpenCards(femaleModelsDataSO, FemaleModelPos,
                SelectionModelSequence::GetFemaleDollsSequence(), "Female", false);
      Listen(Placement::Selection);
    }
    SendSelectionEvent(names::Start);
  } else if (state == S::Level3_B) {
    OpenCards(maleModelsDataSO, MaleModelPos, SelectionModelSequence::GetMaleDollsSequence(),
              "Male", true);
    Listen(Placement::Selection);
    SendSelectionEvent(names::Start);
  } else if (state == S::Level12) {
    SetActiveAll(hideObjsAfterModelSelect, false);
    GameAnalytics::NewDesignEvent(AnalyticsNames::LevelEvent(n, names::ActivityStart));
  } else if (static_cast<int>(state) <= static_cast<int>(S::Level13)) {
    // Relies on the order of the enum: Level1, Level3_B and Level12 are handled above, and a state
    // after Level13 does nothing here.
    SetActiveAll(hideObjsAfterModelSelect, false);
    Listen(Placement::Direct);
    GameAnalytics::NewDesignEvent(AnalyticsNames::LevelEvent(n, names::DressUpStart));
  }
}

void SelectionManager::OnDisable() {
  // Covers the case where the manager is disabled before a book arrives; otherwise
  // OnDressUpStarted has already removed itself.
  GameManager::OnDressUpStarted.Remove(this, &SelectionManager::OnDressUpStarted);
}

void SelectionManager::SetActiveAll(const std::vector<engine::Ref<engine::GameObject>> &objects,
                                    bool active) {
  for (const auto &object : objects)
    if (object) object->SetActive(active);
}

// Points into the controller's own data, so what OpenCards writes to the card list is seen there.
// It is null while there is no controller, and callers have to cope with that.
CharacterModel *SelectionManager::Group() const {
  GameManager *gm = GameManager::instance.get();
  if (!gm) return nullptr;
  return boys_ ? &gm->maleCharacter : &gm->femaleCharacter;
}

// ---- opening the cards ------------------------------------------------------------------------

void SelectionManager::OpenCards(std::vector<ModelsDataPtr> &dolls,
                                 const std::vector<engine::Ref<engine::Transform>> &anchors,
                                 const DollsSequence &sequence, std::string_view groupName,
                                 bool boys) {
  // Sorting works on a separate list, so the full set of dolls is still there for the fallback
  // below. With four places, an order that yields five dolls is dropped for the default, and so is
  // one that yields none.
  std::vector<ModelsDataPtr> sorted = SortModels(dolls, sequence);
  // An order that names none of our dolls, or more than there are places for, would leave the
  // level without its cards or with some cut off: the default order is offered instead.
  if (!dolls.empty() && (sorted.empty() || sorted.size() > anchors.size())) {
    engine::Log::Warning("[SelectionManager] the " + std::string(groupName) + " order offers " +
                         std::to_string(sorted.size()) + " dolls for " +
                         std::to_string(anchors.size()) + " cards. Using default.");
    const auto &order = boys ? SelectionModelSequence::defaultMaleOrder
                             : SelectionModelSequence::defaultFemaleOrder;
    sorted = SortModels(dolls, DollsSequence{order});
    // Last resort: if the default order matches nothing either, the dolls are offered in the order
    // they were given.
    if (sorted.empty()) sorted = dolls;
  }
  // Replaces the caller's own list, so from here on it holds just the dolls on offer, in card
  // order.
  dolls = std::move(sorted);
  if (dolls.empty()) {
    engine::Log::Warning("No models to spawn for " + std::string(groupName));
    return;
  }
  // The default order can still yield more dolls than places; six dolls for four anchors give four
  // cards.
  const size_t k = std::min(dolls.size(), anchors.size());
  // The card list is indexed by the doll's modelIndex, which a shortened order can leave beyond
  // k: the list is made long enough for every doll offered.
  size_t listSize = k;
  // Three dolls with indices 0, 2 and 5 give k = 3 but a list of 6, where slots 1, 3 and 4 stay
  // empty. Readers of the list must therefore check a slot before using it.
  for (size_t i = 0; i < k; ++i)
    if (dolls[i] && dolls[i]->modelIndex >= 0)
      listSize = std::max(listSize, static_cast<size_t>(dolls[i]->modelIndex) + 1);
  CharacterModel *group = Group();
  if (group) group->modelBtnsList.assign(listSize, {});
  spawnedCards.clear();
  std::vector<engine::Ref<engine::Transform>> pointedAt;
  for (size_t i = 0; i < k; ++i) {
    const ModelsDataPtr &doll = dolls[i];
    engine::Transform *anchor = anchors[i].get();
    // A gap in the dolls or anchors skips that place only; the other cards keep their positions.
    if (!doll || !anchor || !cardTemplate) continue;
    engine::GameObject *card = engine::Instantiate(*cardTemplate, anchor);
    card->SetName("Card_" + doll->dollId);
    card->transform()->SetLocalPosition({0, 0, 0});
    card->SetActive(true);
    auto *script = card->GetComponent<Model_Ui_Script>();
    if (!script) continue;
    script->Init(doll, this);
    // Stored by modelIndex, not by position on screen, because SavedCard looks the card up with
    // the saved index.
    if (group && doll->modelIndex >= 0)
      group->modelBtnsList[static_cast<size_t>(doll->modelIndex)] = card;
    spawnedCards.emplace_back(script);
    pointedAt.emplace_back(card->transform());
  }
  // The controller's level copy of the group, if it has taken it already.
  if (GameManager *gm = GameManager::instance.get();
      gm && group && gm->characterModel.modelParent == group->modelParent)
    gm->characterModel.modelBtnsList = group->modelBtnsList;
  // The hand gets its targets before it is switched on, since its routine gives up when it finds
  // the list empty.
  if (handIndicator) {
    handIndicator->modelImgs = std::move(pointedAt);
    handIndicator->gameObject()->SetActive(true);
  }
}

// ---- choosing ---------------------------------------------------------------------------------

void SelectionManager::SelectedModel(int modelIndex, Model_Ui_Script *card) {
  // Only the first choice counts. The flag also makes the other cards ignore taps, and it stays
  // set until OnEnable clears it.
  if (isSelectionDone) return;
  isSelectionDone = true;
  onModelSelected.Raise(modelIndex);
  Model_Ui_Script *chosen = card;
  // A caller may pass only the index; the card is then looked up among the spawned ones.
  if (!chosen)
    for (const auto &spawned : spawnedCards)
      if (spawned && spawned->modelIndex() == modelIndex) {
        chosen = spawned.get();
        break;
      }
  // The two-second tween may outlast the manager or the card, so its callback holds references it
  // can check instead of bare pointers.
  const engine::Ref<SelectionManager> self(this);
  bool up = true;
  for (const auto &spawned : spawnedCards) {
    Model_Ui_Script *c = spawned.get();
    if (!c) continue;
    engine::Transform *t = c->transform();
    if (c == chosen) {
      // The chosen card moves to the centre while growing to 1.6 times its size, so 0.5 becomes
      // 0.8. Both tweens take two seconds, and the end of the scaling stands for the end of both.
      engine::tween::Move(t, {0, 0, 0}, 2).SetEase(engine::Ease::InOutQuint);
      engine::tween::Scale(t, t->localScale() * 1.6f, 2)
          .SetEase(engine::Ease::InBack)
          .OnComplete([self, cardRef = engine::Ref<Model_Ui_Script>(c)] {
            if (self && cardRef) self->OnChosenCardCentred(cardRef.get());
          });
    } else {
      // Rejected cards swell and leave in turn to y = 30 and y = -30, and are switched off once
      // they are out.
      engine::tween::Scale(t, 3, 1.2f).SetEase(engine::Ease::InBack);
      engine::tween::MoveY(t, up ? 30.0f : -30.0f, 1.2f)
          .SetEase(engine::Ease::InQuint)
          .OnComplete([go = engine::Ref<engine::GameObject>(c->gameObject())] {
            if (go) go->SetActive(false);
          });
      up = !up;
    }
  }
  SetActiveAll(hideObjsAfterModelSelect, false);
}

// Saves the choice and uncovers the full figure on the centred card. The index has to be saved
// before checkSwipe is set, because the swipe finds its card through the saved value.
void SelectionManager::OnChosenCardCentred(Model_Ui_Script *card) {
  currentSelectedModelId = card->modelIndex();
  GamePrefs::Set(DollKey(), currentSelectedModelId);
  const int n = names::LevelNumber();
  const std::string index = std::to_string(currentSelectedModelId);
  GameAnalytics::NewDesignEvent(
      AnalyticsNames::LevelEvent(n, boys_ ? names::BoySelected : names::GirlSelected) + index);
  SendSelectionEvent(std::string(boys_ ? names::Boy : names::Girl) + index);
  SetActiveAll(showObjsAfterModelSelect, true);
  // Swiping is possible at once, without waiting for the two-second fade below.
  checkSwipe = true;
  engine::Transform *t = card->transform();
  if (engine::Transform *first = t->GetChild(0))
    if (auto *sprite = first->gameObject()->GetComponent<engine::SpriteRenderer>())
      FadeAlpha(sprite, 0, 1);
  if (card->modelSpr) FadeAlpha(card->modelSpr.get(), 0, 1);
  if (engine::Transform *second = t->GetChild(1)) second->gameObject()->SetActive(false);
  engine::SpriteRenderer *figure = card->fullModelSpr.get();
  if (!figure) return;
  // Remembered on the controller because PlaceBySelection later moves this object into the book.
  if (GameManager *gm = GameManager::instance.get()) gm->currentModelObj = figure->gameObject();
  figure->gameObject()->SetActive(true);
  // Starts from transparent so that the figure fades in over the card print instead of popping up.
  SetAlpha(figure, 0);
  FadeAlpha(figure, 1, 2).OnComplete([self = engine::Ref<SelectionManager>(this)] {
    engine::Log::Message("Done");
    // A swipe during the fade has peeled her already: watching again would peel twice.
    if (self) self->checkSwipe = !self->peeled_;
  });
}

// ---- the down-swipe ---------------------------------------------------------------------------

void SelectionManager::Update() {
  if (!checkSwipe || AppConstants.IsDialogueOpened) return;
  // The start point is taken only from a press seen while swipes are being watched, so the tap
  // that chose the card cannot supply it.
  if (engine::Input::GetPointerDown()) {
    swipeStartPos = engine::Input::pointerPosition();
    swipePressed_ = true;
  }
  if (!engine::Input::GetPointer()) {
    swipePressed_ = false;
    return;
  }
  if (!swipePressed_) return;
  // The distance counts sideways travel too, while the direction test only asks for a lower end
  // point. From (100, 300) to (100, 420) the distance is 120, which passes if the threshold is
  // below that; the same move upwards never passes.
  const engine::Vec2 now = engine::Input::pointerPosition();
  // Play-area y grows downwards.
  if (engine::Vec2::Distance(now, swipeStartPos) <= swipeThreshold || now.y <= swipeStartPos.y ||
      !isSelectionDone)
    return;
  if (Model_Ui_Script *card = SavedCard()) Peel(card);
  SetActiveAll(showObjsAfterModelSelect, false);
}

// Finds the card of the saved doll. With a controller it uses the group's list, where an index out
// of range or an empty slot gives null; without one it searches the spawned cards.
Model_Ui_Script *SelectionManager::SavedCard() const {
  const int index = GamePrefs::Get(DollKey());
  if (const CharacterModel *group = Group()) {
    if (index < 0 || index >= static_cast<int>(group->modelBtnsList.size())) return nullptr;
    const engine::GameObject *card = group->modelBtnsList[static_cast<size_t>(index)].get();
    return card ? card->GetComponent<Model_Ui_Script>() : nullptr;
  }
  for (const auto &spawned : spawnedCards)
    if (spawned && spawned->modelIndex() == index) return spawned.get();
  return nullptr;
}

void SelectionManager::Peel(Model_Ui_Script *card) {
  // Cleared first, because the pointer is usually still down in the next frame and Update would
  // peel again. peeled_ keeps the figure's fade from switching the watch back on.
  checkSwipe = false;
  peeled_ = true;
  GameHaptics::HeavyImpact();
  if (card->stickerAnim) card->stickerAnim->SetTrigger("Pull_Sticker");
  // The delays are timed against the peel started above: the hand holds after 0.5 seconds and the
  // sound follows at 2.7.
  Invoke("PlayPeelSound", 2.7f, [this] { PlayPeelSound(); });
  Invoke("Hold", 0.5f, [cardRef = engine::Ref<Model_Ui_Script>(card)] {
    if (cardRef && cardRef->handAnim) cardRef->handAnim->SetTrigger("Hold");
  });
  if (GameManager *gm = GameManager::instance.get(); gm && card->modelTr)
    gm->currentModelObj = card->modelTr->gameObject();
}

void SelectionManager::PlayPeelSound() {
  SetActiveAll(showObjsAfterModelSelect, false);
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.StickerPullSound, 0.3f);
}

// ---- speech and coins -------------------------------------------------------------------------

void SelectionManager::ModelDialogueStart() {
  if (handIndicator) handIndicator->gameObject()->SetActive(false);
  // Hides the sticker's parent, so the whole sheet goes and not just the animated part.
  if (Model_Ui_Script *card = SavedCard(); card && card->stickerAnim)
    if (engine::Transform *sheet = card->stickerAnim->transform()->parent())
      sheet->gameObject()->SetActive(false);
  if (boys_) {
    currentSelectedModelId = GamePrefs::Get(PrefKeys::BoyID);
    ModelDialogueEnds();
    return;
  }
  if (modelCloudPopUp) modelCloudPopUp->SetActive(true);
  currentSelectedModelId = GamePrefs::Get(PrefKeys::GirlID);
}

// Closes the speech, announces that the selection is finished and awards 100 coins. The
// announcement comes before the coins, with or without a coin bar.
void SelectionManager::ModelDialogueEnds() {
  if (modelCloudPopUp) modelCloudPopUp->SetActive(false);
  // Captures nothing and looks the controller up when it runs, so it still works if this manager
  // is destroyed while the bar is growing.
  const auto award = [] {
    if (GameManager *gm = GameManager::instance.get()) gm->UpdateCoin(kCoinAward, {0, 0, 0});
  };
  if (!coinBarTr) {
    onModelSelectionFinished.Raise();
    award();
    return;
  }
  // Scaled to zero before it is switched on, so the bar never shows at full size before its
  // one-second growth.
  coinBarTr->SetLocalScale({0, 0, 0});
  coinBarTr->gameObject()->SetActive(true);
  onModelSelectionFinished.Raise();
  engine::tween::Scale(coinBarTr.get(), 1, 1).SetEase(engine::Ease::InQuint).OnComplete(award);
}

// Announces the end of the selection without the speech cloud, the coin bar or the award.
void SelectionManager::SpawnMaleCharacter() { onModelSelectionFinished.Raise(); }

void SelectionManager::ShowCoinBar() {
  if (coinBarTr) coinBarTr->gameObject()->SetActive(true);
}

// ---- placing the doll into the book -----------------------------------------------------------

void SelectionManager::Listen(Placement placement) {
  // Kept until the book arrives, when OnDressUpStarted uses it to pick the way of placing.
  placement_ = placement;
  GameManager::OnDressUpStarted.Add(this, &SelectionManager::OnDressUpStarted);
}

void SelectionManager::OnDressUpStarted(engine::GameObject *book) {
  // Removed before anything else so that one subscription places at most one doll. A null book
  // uses it up as well.
  GameManager::OnDressUpStarted.Remove(this, &SelectionManager::OnDressUpStarted);
  if (!book) return;
  if (placement_ == Placement::Selection)
    PlaceBySelection(book);
  else
    PlaceDirectly(book);
}

// Creates the saved doll as a child of the book and gives its DollLink to the controller. With
// three templates the valid indices are 0 to 2; -1, 3 or a missing group logs an error and returns
// null, which both callers handle.
engine::GameObject *SelectionManager::SpawnDollInto(engine::GameObject *book) {
  const int index = GamePrefs::Get(DollKey());
  const CharacterModel *group = Group();
  const engine::GameObject *original =
      group && index >= 0 && index < static_cast<int>(group->modelTemplates.size())
          ? group->modelTemplates[static_cast<size_t>(index)].get()
          : nullptr;
  if (!original) {
    engine::Log::Error("[SelectionManager] no doll template " + std::to_string(index) +
                       " for the " + (boys_ ? "boys" : "girls"));
    return nullptr;
  }
  engine::GameObject *doll = engine::Instantiate(*original, book->transform());
  if (GameManager *gm = GameManager::instance.get())
    gm->modelScript = doll->GetComponentInChildren<DollLink>(true);
  return doll;
}

// Flies the peeled figure to where the book's doll stands, then swaps the two and removes the
// manager. The doll is spawned first but kept hidden, because its position and scale are the
// target of the flight.
void SelectionManager::PlaceBySelection(engine::GameObject *book) {
  engine::GameObject *doll = SpawnDollInto(book);
  GameManager *gm = GameManager::instance.get();
  engine::GameObject *figure = gm ? gm->currentModelObj.get() : nullptr;
  if (doll) doll->SetActive(false);
  // The peeled figure outlives the screen until the book's own doll takes its place.
  if (figure) figure->transform()->SetParent(nullptr, true);
  const auto arrive = [self = engine::Ref<SelectionManager>(this),
                       dollRef = engine::Ref<engine::GameObject>(doll),
                       figureRef = engine::Ref<engine::GameObject>(figure)] {
    // The figure is destroyed only if there is a doll to replace it. The swap comes before the
    // check of self, so it happens even when the manager is already gone.
    if (dollRef) {
      dollRef->SetActive(true);
      if (figureRef) engine::Destroy(figureRef.get());
    }
    if (!self) return;
    self->ShowCoinBar();
    // The selection is over at this point, so the manager's object goes too, and the static
    // reference is cleared at once.
    engine::Destroy(self->gameObject());
    instance_.Reset();
  };
  // Without both ends there is nothing to fly, so the closing steps run immediately.
  if (!figure || !doll) {
    arrive();
    return;
  }
  engine::Transform *from = figure->transform();
  engine::tween::Move(from, doll->transform()->position(), 0.5f).SetEase(engine::Ease::Linear);
  // The figure has no parent by now, so its local scale is its world scale and can be matched to
  // the doll's lossyScale. Move and scale both last 0.5 seconds, so the end of one serves for
  // both.
  engine::tween::Scale(from, doll->transform()->lossyScale(), 0.5f)
      .SetEase(engine::Ease::Linear)
      .OnComplete(arrive);
}

// Used when no card was peeled in this level: the doll appears in the book without a flight.
// Unlike PlaceBySelection, this leaves the manager alive, and the coin bar is shown even if no
// doll could be spawned.
void SelectionManager::PlaceDirectly(engine::GameObject *book) {
  if (engine::GameObject *doll = SpawnDollInto(book)) doll->SetActive(true);
  ShowCoinBar();
}

} // namespace game
