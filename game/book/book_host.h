// Book::BookHost: the level a book serves, as the shared components see it. The sticker book and
// its stickers, the doll, the hands and the makeup and nail tools serve several levels (the story
// level today; the battle, the makeup book's level and the nail salon later). They ask the one
// host the level installed, never a particular controller, so a new kind of level adds a host and
// no branches in the shared components.
//
// Contract
// - Installing. A level controller installs itself as it is created, after the level reset:
//     void GameManager::Awake() { LevelStatics::ResetLevel(); Book::BookHost::Install(*this); ...}
//   One host at a time: the next Install replaces it. The host is held by a checked reference to
//   its component, so once that object is destroyed Current() reads null; nothing dangles.
// - No host. Between levels, and in tests that build a piece alone, Current() is null: a shared
//   component then logs where its Part names a line and otherwise skips the step. It never
//   caches the host past the current call (the level may change under a pending tween).
// - Listening. A component enabled while a host is installed adds its handlers to that host's
//   Hub() and, when disabled, removes them from the same hub (HostListening, below, remembers
//   which). Static names such as GameManager::OnItemPicked are the same lists as the story
//   host's Hub().OnItemPicked, so controllers keep raising them by name.
// - Main thread only, like everything it reaches.
//
// Index: installing · the hub and the level's flags · catalogue and its file · worn items and the
// doll · level rules · presentation the level owns · listening
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/book/doll/worn_items.h"
#include "game/state/analytics_names.h"
#include "game/state/book_item_type.h"
#include "game/state/current_data_script.h"
#include "game/state/hub_events.h"
#include "game/state/item_data.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {
class ModelScript;
}

namespace game::Book {

// The level controller's static flags that the shared components set and read (the Parts name
// them on each controller: GameManager::isItemPlacedOnCharacter, BattleGameManager's twins).
struct HostFlags {
  bool &isItemPlacedOnCharacter; // a sticker has landed on the doll (per level)
  bool &DressUpItemPlaced;       // the first drop of the level has sent its analytics event
  int &itempickCount;            // drags started; the first three cancel the swipe hint
  bool &isMakeUpStarted;         // the makeup book may turn its pages
  bool &MakeUpItemPlaced;        // the first makeup item of the level has landed
};

// Where the doll goes around makeup.
enum class AfterMakeUpRoute {
  EpisodeCard, // story: jumps to afterMakeUp, the big hand carries her onto the episode's card
  BattleSide,  // battle: walks to the picked side (left or right) and the opponent comes in
};
struct DollSpots {
  engine::Transform *makeUp = nullptr; // she stands here for makeup; null: she stays put
  AfterMakeUpRoute route = AfterMakeUpRoute::EpisodeCard;
  engine::Transform *afterMakeUp = nullptr;        // EpisodeCard
  engine::Transform *left = nullptr;               // BattleSide
  engine::Transform *right = nullptr;              // BattleSide
  engine::GameObject *hiddenAfterMakeUp = nullptr; // BattleSide: the top bar she leaves behind
};

// The in-game interstitials the shared components request (each still under its StopAd flag);
// an empty name requests none.
// A host's own placement needs its StopAd flag in game/economy/interstitial_placements.cpp.
struct InGameAds {
  std::string_view dressUp = Placements::InGameDressUp; // after a sticker is placed
  std::string_view makeUp = Placements::InGameMakeUp;   // after a makeup step
};

class BookHost {
public:
  // ---- installing ----------------------------------------------------------------------------
  // The running level's host; null between levels and once its owner is destroyed.
  static BookHost *Current();
  // `owner` (usually the host itself) keeps `host` installed for as long as it lives.
  static void Install(engine::Component &owner, BookHost &host);
  template <class Controller> static void Install(Controller &controller) {
    Install(controller, controller);
  }
  static void Uninstall(); // a new process (LevelStatics::ResetProcess); a level never needs it

  // ---- the hub and the level's flags -----------------------------------------------------------
  // The level's hub of events: raise and listen here (story: HubEvents<GameManager>::hub).
  virtual EventHub &Hub() = 0;
  virtual HostFlags Flags() = 0;
  // What the level's coin counter hears (story: the hub's coinTextUpdate; battle:
  // coinTextUpdateBattle). Raised only after the coin wallet took the change: it is the show.
  // A static event, like Hub(): a late reward may raise it after the level is gone.
  virtual engine::Event<int> &CoinShow() { return Hub().coinTextUpdate; }
  // The controller's name in log lines ("GameManager", "BattleGameManager").
  virtual std::string_view ControllerName() const = 0;

  // ---- catalogue and its file ------------------------------------------------------------------
  // The spawned book's item catalogue (currentItemData); null until the book has started.
  virtual std::shared_ptr<ItemDataSO> Catalogue() = 0;
  // The data file that keeps the catalogue's unlocks (story: the level state; battle: the colour).
  virtual BookFile CatalogueFile() const = 0;
  // Every sticker is free whatever the catalogue says (the story's nail level).
  virtual bool StickersAreFree() const { return false; }

  // ---- worn items and the doll -----------------------------------------------------------------
  // AppliedItemsData: slot → index of the item worn there, -1 freed. Written by the doll.
  virtual AppliedItems &WornItems() = 0;
  virtual ModelScript *Doll() = 0;             // the player's doll; null until one registers
  virtual void SetDoll(ModelScript *doll) = 0; // the doll registers itself on start
  virtual bool &SpecialDressApplied() = 0;     // isSpecialDressApplied
  virtual DollSpots Spots() = 0;

  // ---- level rules -----------------------------------------------------------------------------
  // n of the design events "Lv{n}:..." the shared components send.
  virtual int DesignLevelNumber() const = 0;
  std::string DesignEvent(std::string_view suffix) const; // "Lv" + n + suffix
  // Whether an accepted drop raises the hub's OnBookItemPlaced now (battle: always; story: on
  // level 1 only, where the first drop ends the tutorial).
  virtual bool AnnouncesPlacements() const = 0;
  // A sticker landed in `slot` / a makeup tool finished on `slot`: the level counts the distinct
  // slots and says whether its step is complete (true also for every drop after completion).
  virtual bool IsDressingCompleted(BookItemTypeMain slot) = 0;
  virtual bool IsMakeUpCompleted(BookItemTypeMain slot) = 0;
  virtual void DressingCompleted() = 0; // the step is done at once (the disgusting dress)
  virtual InGameAds Adverts() const { return {}; }

  // ---- presentation the level owns -------------------------------------------------------------
  virtual void PageIsFlipped() = 0;                      // hides the page tutorials
  virtual void RotateLevelNamePopUp() = 0;               // after a page turn
  virtual void ShowDragTutorial() = 0;                   // after the first page turn of level 1
  virtual void CancelSwipeTutorial() = 0;                // a drag began
  virtual void ShowParticles(engine::Vec3 position) = 0; // item-placed particles; world position
  // Lock badges under `parent`; null when the level has no badge template.
  virtual engine::GameObject *GetRewardIconObject(engine::Transform *parent) = 0;
  virtual engine::GameObject *GetCoinIconObject(engine::Transform *parent, int coins) = 0;

protected:
  BookHost() = default;
  BookHost(const BookHost &) = default;
  BookHost &operator=(const BookHost &) = default;
  ~BookHost() = default;
};

// For steps that may run after their level has gone (a fade's end, a delayed advert): the
// installed host's answer, or the story's level number and the usual placements without one.
std::string DesignEvent(std::string_view suffix);
InGameAds Adverts();

// ---- listening ---------------------------------------------------------------------------------

// Which hub a component joined when it was enabled, so that it leaves the same one even when
// the level has changed since:
//   void OnEnable() override {
//     if (EventHub *hub = listening_.Join()) hub->OnItemPicked.Add(this, &Tool::OnPicked);
//   }
//   void OnDisable() override {
//     if (EventHub *hub = listening_.Leave()) hub->OnItemPicked.Remove(this, &Tool::OnPicked);
//   }
// A copy (an instantiated template) has joined nothing yet.
class HostListening {
public:
  HostListening() = default;
  HostListening(const HostListening &) {}
  HostListening &operator=(const HostListening &) { return *this; }

  // The installed host's hub (remembered), or null without a host.
  EventHub *Join();
  // The hub joined last, forgotten; null when none was joined.
  EventHub *Leave();
  EventHub *hub() const { return hub_; } // the hub joined, while enabled

private:
  EventHub *hub_ = nullptr;
};

} // namespace game::Book
