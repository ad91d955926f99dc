// The hub of static events through which the level's components talk. The story controller
// (GameManager) and the battle controller each inherit their own set, under the same names:
// HubEvents<GameManager>::OnTaskUpdated and HubEvents<BattleGameManager>::OnTaskUpdated are
// different lists. A component adds itself when enabled and removes itself when disabled:
//
//   GameManager::OnDressUpCompleted.Add(this, &CharacterScript::OnMakeupStarted);
//
// The set itself is one EventHub object per controller class, so a shared component that is
// handed the hub of its level (Book::BookHost::Hub) reaches the same lists as the static names.
#pragma once

#include "engine/event/event.h"
#include "engine/render/sprite.h"
#include "game/state/book_item_type.h"
#include "game/state/settings_events.h"

namespace engine {
class GameObject;
}

namespace game {

struct EventHub {
  EventHub() = default;
  EventHub(const EventHub &) = delete;
  EventHub &operator=(const EventHub &) = delete;

  engine::Event<int> coinTextUpdate;                    // coins changed by (< 0 spent): the show
  engine::Event<engine::GameObject *> OnDressUpStarted; // the spawned book
  engine::Event<int> OnDressUpProgressUpdate;           // distinct slots filled
  engine::Event<> OnTaskUpdated;
  engine::Event<> OnDressUpCompleted;
  engine::Event<> OnMakeUpCompleted;
  engine::Event<BookItemTypeMain, int> UpdateItemStatus; // slot, item index
  engine::Event<> OnPageTurnedUpdateItems;
  engine::Event<> OnFaceWashed;
  engine::Event<> OnEnvironmentWorkingStart;
  engine::Event<> OnEnvironmentWorkingComplete;
  engine::Event<> OnLevelCompleteScreenClosed;
  engine::Event<> OnStoryPlacementStarts;
  engine::Event<> OnBookItemPlaced;
  engine::Event<> OnItemPicked;
  engine::Event<> OnItemDropped;
  engine::Event<> OnMakeUpItemPlaced;
  engine::Event<> CloseHandTutorial;
  engine::Event<> OnBookPageFlipped;
  engine::Event<engine::SpritePtr> OnSpecialRewardGrant; // the special dress
  engine::Event<> OnVideoNotAvailable;
  engine::Event<> OnInternetNotAvailable; // declared; nothing raises it
  engine::Event<int> OnMakeUpPageShown;   // page position
  engine::Event<BookItemType> OnMakeUpToolComplete;

  // Drops every listener of the set (a new run in the same process).
  void ClearAll() {
    auto clear = [](auto &...events) { (events.Clear(), ...); };
    clear(coinTextUpdate, OnDressUpStarted, OnDressUpProgressUpdate, OnTaskUpdated,
          OnDressUpCompleted, OnMakeUpCompleted, UpdateItemStatus, OnPageTurnedUpdateItems,
          OnFaceWashed, OnEnvironmentWorkingStart, OnEnvironmentWorkingComplete,
          OnLevelCompleteScreenClosed, OnStoryPlacementStarts, OnBookItemPlaced, OnItemPicked,
          OnItemDropped, OnMakeUpItemPlaced, CloseHandTutorial, OnBookPageFlipped,
          OnSpecialRewardGrant, OnVideoNotAvailable, OnInternetNotAvailable, OnMakeUpPageShown,
          OnMakeUpToolComplete);
  }
};

template <class Controller> struct HubEvents {
  static inline EventHub hub; // the whole set, for whoever is handed it
  static inline engine::Event<int> &coinTextUpdate = hub.coinTextUpdate;
  static inline engine::Event<engine::GameObject *> &OnDressUpStarted = hub.OnDressUpStarted;
  static inline engine::Event<int> &OnDressUpProgressUpdate = hub.OnDressUpProgressUpdate;
  static inline engine::Event<> &OnTaskUpdated = hub.OnTaskUpdated;
  static inline engine::Event<> &OnDressUpCompleted = hub.OnDressUpCompleted;
  static inline engine::Event<> &OnMakeUpCompleted = hub.OnMakeUpCompleted;
  static inline engine::Event<BookItemTypeMain, int> &UpdateItemStatus = hub.UpdateItemStatus;
  static inline engine::Event<> &OnPageTurnedUpdateItems = hub.OnPageTurnedUpdateItems;
  static inline engine::Event<> &OnFaceWashed = hub.OnFaceWashed;
  static inline engine::Event<> &OnEnvironmentWorkingStart = hub.OnEnvironmentWorkingStart;
  static inline engine::Event<> &OnEnvironmentWorkingComplete = hub.OnEnvironmentWorkingComplete;
  static inline engine::Event<> &OnLevelCompleteScreenClosed = hub.OnLevelCompleteScreenClosed;
  static inline engine::Event<> &OnStoryPlacementStarts = hub.OnStoryPlacementStarts;
  static inline engine::Event<> &OnBookItemPlaced = hub.OnBookItemPlaced;
  static inline engine::Event<> &OnItemPicked = hub.OnItemPicked;
  static inline engine::Event<> &OnItemDropped = hub.OnItemDropped;
  static inline engine::Event<> &OnMakeUpItemPlaced = hub.OnMakeUpItemPlaced;
  static inline engine::Event<> &CloseHandTutorial = hub.CloseHandTutorial;
  static inline engine::Event<> &OnBookPageFlipped = hub.OnBookPageFlipped;
  static inline engine::Event<engine::SpritePtr> &OnSpecialRewardGrant = hub.OnSpecialRewardGrant;
  static inline engine::Event<> &OnVideoNotAvailable = hub.OnVideoNotAvailable;
  static inline engine::Event<> &OnInternetNotAvailable = hub.OnInternetNotAvailable;
  // The settings switches (muted): one list under both names, so the sound manager hears them
  // whichever name raises them.
  static inline engine::Event<bool> &OnMusicToggle = SettingsEvents::OnMusicToggle;
  static inline engine::Event<bool> &OnSoundAudioToggle = SettingsEvents::OnSoundAudioToggle;
  static inline engine::Event<int> &OnMakeUpPageShown = hub.OnMakeUpPageShown;
  static inline engine::Event<BookItemType> &OnMakeUpToolComplete = hub.OnMakeUpToolComplete;

  static void ClearAll() { hub.ClearAll(); }
};

} // namespace game
