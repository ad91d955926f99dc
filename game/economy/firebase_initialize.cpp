/*
 * Drives the remote settings from one table, whose rows hold a key, its default and a function
 * that stores the fetched value. Create hands two static steps to the monetization start-up: one
 * walks the table to register the defaults, the other walks it again to fill AppConstants.
 * Whatever is derived from AppConstants, the campaign thresholds and the interstitial delays, is
 * refreshed after that second walk.
 */
#include "game/economy/firebase_initialize.h"

#include "engine/core/game_object.h"
#include "game/economy/ads_timer_and_call_back.h"
#include "game/state/app_constants.h"
#include "game/state/process_instance.h"
#include "game/state/selection_sequence.h"
#include "monetization/analytics/firebase_taichi_campaign.h"
#include "monetization/analytics/remote_value.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "monetization/facade/monetization_services.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

namespace {

using Monetization::Runtime::BoxedValue;
using Remote = Monetization::Runtime::MonetizationServices::Remote;
using Record = AppConstantsRecord;

// One remote key: its registered default and how its fetched value reaches AppConstants.
struct RemoteKey {
  // A view of a string literal, so the text outlives the table.
  std::string_view key;
  // Its boxed type may differ from the type the value is read as: the delays are registered as
  // 32-bit integers and read as 64-bit ones or as a float.
  BoxedValue registered;
  // Gets the key passed in, so a row spells its key only once.
  std::function<void(std::string_view key)> read;
};

// T is the type asked of the remote store, while Field is deduced from the AppConstants member;
// the cast joins the two, so a row need not name the member's type. The member pointer is captured
// by value and stays valid after Into returns.
template <class T, class Field> std::function<void(std::string_view)> Into(Field Record::*field) {
  return [field](std::string_view key) {
    AppConstants.*field = static_cast<Field>(Remote::GetRemoteValue<T>(key));
  };
}

std::span<const RemoteKey> Keys() {
  // Static, so the table is built on the first call and the returned span stays valid afterwards.
  static const RemoteKey keys[] = {
      {"NextInterstitialDelay", std::int32_t{30},
       Into<std::int64_t>(&Record::NextInterstitialDelay)},
      {"IdleScreenADThreshold", std::int32_t{30},
       Into<std::int64_t>(&Record::IdleScreenADThreshold)},
      {"FirstAdLaunchTimer", std::int32_t{30}, Into<std::int64_t>(&Record::FirstAdLaunchTimer)},
      {"levelNumToStartAds", std::int32_t{2}, Into<std::int64_t>(&Record::levelNumToStartAds)},
      {"ShowInternetPanel", false, Into<bool>(&Record::ShowInternetPanel)},
      {"StopAdPanelClose", true, Into<bool>(&Record::StopAdPanelClose)},
      {"StopAdOnStickerPull", true, Into<bool>(&Record::StopAdOnStickerPull)},
      {"StopAdNoThanks", true, Into<bool>(&Record::StopAdNoThanks)},
      {"StopAdNextBtnOnStart", true, Into<bool>(&Record::StopAdNextBtnOnStart)},
      {"StopAdOnPageFlip", true, Into<bool>(&Record::StopAdOnPageFlip)},
      {"StopAdAfterTube", false, Into<bool>(&Record::StopAdAfterTube)},
      {"StopAdInGameDressUp", false, Into<bool>(&Record::StopAdInGameDressUp)},
      {"StopAdInGameMakeUp", false, Into<bool>(&Record::StopAdInGameMakeUp)},
      {"StopAdMakeUpNextBtn", false, Into<bool>(&Record::StopAdMakeUpNextBtn)},
      {"StopAdDressUpNextBtn", false, Into<bool>(&Record::StopAdDressUpNextBtn)},
      {"StopAdVipDress", false, Into<bool>(&Record::StopAdVipDress)},
      {"StopAdNextBtnOnComplete", false, Into<bool>(&Record::StopAdNextBtnOnComplete)},
      {"StopIntAdOnIdle", true, Into<bool>(&Record::StopIntAdOnIdle)},
      {"ShowBattleMode", false, Into<bool>(&Record::ShowBattleMode)},
      {"ShowBookSpring", false, Into<bool>(&Record::ShowBookSpring)},
      {"Taichi2AdCount", std::int32_t{10}, Into<int>(&Record::Taichi2AdCount)},
      {"TaichiMaxValue", 0.14, Into<float>(&Record::TaichiMaxValue)},
      {"NextInterstitialDelayFirstAd", std::int32_t{30},
       Into<float>(&Record::NextInterstitialDelayFirstAd)},
  };
  return keys;
}

} // namespace

void FirebaseInitialize::SetDefValue() {
  // A new row in the table is registered here and read in GetRemoteData without a change to either
  // loop.
  for (const RemoteKey &key : Keys()) Remote::AddOrUpdateValue(key.key, key.registered);
  SelectionModelSequence::RegisterDefaults();
}

void FirebaseInitialize::GetRemoteData() {
  for (const RemoteKey &key : Keys()) key.read(key.key);
  // Must follow the loop: built earlier, the thresholds would carry the values from before this
  // fetch.
  Monetization::Runtime::FirebaseTaichiCampaign::thresholds = {
      .TaichiMaxValue = AppConstants.TaichiMaxValue, .Taichi2AdCount = AppConstants.Taichi2AdCount};
  // The pacing object may not exist when a fetch ends; the values are then still in AppConstants,
  // and only this refresh is skipped.
  if (AdsTimerAndCallBack *pacing = AdsTimerAndCallBack::Instance.get()) {
    pacing->SetInterstitialDelayForAllGame();
    pacing->ExtendInterstitialTimeForAll();
  }
}

// The hooks are static functions, so they do not depend on which FirebaseInitialize object
// survives.
void FirebaseInitialize::Create() {
  engine::GameObject::Create("FirebaseInitialize")->AddComponent<FirebaseInitialize>();
  // Not in Awake: a scene's objects wake once it is built, after the start-up has run.
  Monetization::Runtime::MonetizationInitializeOnLoad::SetGameRemoteHooks(
      {.registerDefaults = SetDefValue, .readRemoteData = GetRemoteData});
}

void FirebaseInitialize::Awake() { KeepFirstInstance(Instance, this); }

} // namespace game
