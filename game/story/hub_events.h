// The hub of static events through which the level's components talk. The story controller
// (GameManager) and the battle controller each inherit their own set, under the same names:
// HubEvents<GameManager>::OnTaskUpdated and HubEvents<BattleGameManager>::OnTaskUpdated are
// different lists. A component adds itself when enabled and removes itself when disabled:
//
//   GameManager::OnDressUpCompleted.Add(this, &CharacterScript::OnMakeupStarted);
#pragma once

#include "engine/event/event.h"
#include "engine/render/sprite.h"
#include "game/shell/settings_events.h"
#include "game/state/book_item_type.h"

namespace engine {
class GameObject;
}

namespace game {

template <class Controller> struct HubEvents {
  static inline engine::Event<int> coinTextUpdate;                    // coins to add (< 0 spends)
  static inline engine::Event<engine::GameObject *> OnDressUpStarted; // the spawned book
  static inline engine::Event<int> OnDressUpProgressUpdate;           // distinct slots filled
  static inline engine::Event<> OnTaskUpdated;
  static inline engine::Event<> OnDressUpCompleted;
  static inline engine::Event<> OnMakeUpCompleted;
  static inline engine::Event<BookItemTypeMain, int> UpdateItemStatus; // slot, item index
  static inline engine::Event<> OnPageTurnedUpdateItems;
  static inline engine::Event<> OnFaceWashed;
  static inline engine::Event<> OnEnvironmentWorkingComplete;
  static inline engine::Event<> OnLevelCompleteScreenClosed;
  static inline engine::Event<> OnStoryPlacementStarts;
  static inline engine::Event<> OnBookItemPlaced;
  static inline engine::Event<> OnItemPicked;
  static inline engine::Event<> OnItemDropped;
  static inline engine::Event<> OnMakeUpItemPlaced;
  static inline engine::Event<> CloseHandTutorial;
  static inline engine::Event<> OnBookPageFlipped;
  static inline engine::Event<engine::SpritePtr> OnSpecialRewardGrant; // the special dress
  static inline engine::Event<> OnVideoNotAvailable;
  static inline engine::Event<> OnInternetNotAvailable; // declared; nothing raises it
  // The settings switches (muted): one list under both names, so the sound manager hears them
  // whichever name raises them.
  static inline engine::Event<bool> &OnMusicToggle = SettingsEvents::OnMusicToggle;
  static inline engine::Event<bool> &OnSoundAudioToggle = SettingsEvents::OnSoundAudioToggle;
  static inline engine::Event<int> OnMakeUpPageShown; // page position
  static inline engine::Event<BookItemType> OnMakeUpToolComplete;

  // Drops every listener of the set (a new run in the same process).
  static void ClearAll() {
    auto clear = [](auto &...events) { (events.Clear(), ...); };
    clear(coinTextUpdate, OnDressUpStarted, OnDressUpProgressUpdate, OnTaskUpdated,
          OnDressUpCompleted, OnMakeUpCompleted, UpdateItemStatus, OnPageTurnedUpdateItems,
          OnFaceWashed, OnEnvironmentWorkingComplete, OnLevelCompleteScreenClosed,
          OnStoryPlacementStarts, OnBookItemPlaced, OnItemPicked, OnItemDropped, OnMakeUpItemPlaced,
          CloseHandTutorial, OnBookPageFlipped, OnSpecialRewardGrant, OnVideoNotAvailable,
          OnInternetNotAvailable, OnMakeUpPageShown, OnMakeUpToolComplete);
  }
};

} // namespace game
