// Index: the lock state · badges and the idle pulse · a tap on a locked sticker · the unlock
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/toast.h"
#include "engine/tween/tween.h"
#include "game/book/book_item_script.h"
#include "game/book/doll/doll_links.h"
#include "game/book/sticker_helpers.h"
#include "game/economy/coins_manager.h"
#include "game/shell/game_haptics.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/persistable_data.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <exception>
#include <string>

namespace game {

using engine::Ease;
using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
namespace tween = engine::tween;
namespace names = AnalyticsNames;

namespace {

const std::string kLog = "[BookItemScript] ";

// The record of `index` in a catalogue; null (with `length` set) when there is none.
BookItemData *Record(const std::shared_ptr<ItemDataSO> &data, int index) {
  if (!data || index < 0 || index >= data->StickerCount()) return nullptr;
  return &data->bookItemData[static_cast<size_t>(index)];
}

// Runs one unlock step; a failure is logged with its message and the next step still runs.
template <class F> void Step(std::string_view failure, F &&step) {
  try {
    step();
  } catch (const std::exception &e) {
    engine::Log::Error(kLog + std::string(failure) + e.what());
  }
}

} // namespace

// ---- the lock state -----------------------------------------------------------------------------

void BookItemScript::LoadLockState() {
  itemLockType = LockType::Free;
  auto take = [this](const std::shared_ptr<ItemDataSO> &data, std::string_view controller,
                     bool freeOnNailLevel) {
    if (!data) {
      engine::Log::Message(kLog + std::string(controller) +
                           ".currentItemData or bookItemData is null. Using default LockType.Free");
      return;
    }
    if (const BookItemData *record = Record(data, myItemIndex)) {
      if (!freeOnNailLevel || GameManager::gameStates != GamePlayStates_CurrentStory::Level12)
        itemLockType = record->lockType;
      return;
    }
    engine::Log::Message(kLog + "Invalid myItemIndex " + std::to_string(myItemIndex) + " for " +
                         std::string(controller) + ".bookItemData (Length: " +
                         std::to_string(data->StickerCount()) + "). Using default LockType.Free");
  };
  if (GameManager *story = GameManager::instance.get())
    take(story->currentItemData, "GameManager", true);
  if (BattleControllerLink *battle = BattleControllerLink::Instance.get())
    take(battle->currentItemData, "BattleGameManager", false);

  coins = 100;
  isItemLocked = itemLockType != LockType::Free;
  AddLockBadge();
  if (bookItemType == BookItemType::SkateBoard) StartIdlePulse();
}

// ---- badges and the idle pulse ------------------------------------------------------------------

void BookItemScript::AddLockBadge() {
  GameManager *story = GameManager::instance.get();
  if (!story || !isItemLocked) return;
  engine::GameObject *badge = itemLockType == LockType::RewardBased
                                  ? story->GetRewardIconObject(Frame())
                                  : story->GetCoinIconObject(Frame(), coins);
  (itemLockType == LockType::RewardBased ? rewardedHudObj : coinHudObj) = badge;
  // A shoe's frame is short: its badge sits higher.
  if (badge && bookItemType == BookItemType::Shoes)
    if (engine::Transform *first = badge->transform()->GetChild(0))
      first->SetLocalPosition({0, 0.35f, first->localPosition().z});
}

void BookItemScript::StartIdlePulse() {
  engine::Transform *frame = Frame();
  if (!frame) return;
  scaleSequence = tween::NewSequence();
  scaleSequence.Append(tween::Scale(frame, 1.1f, 0.5f).SetEase(Ease::InOutQuad))
      .Append(tween::Scale(frame, 1.0f, 0.5f).SetEase(Ease::InOutQuad))
      .SetLoops(-1);
}

void BookItemScript::StopIdlePulse() { scaleSequence.Kill(); }

// ---- a tap on a locked sticker ------------------------------------------------------------------

void BookItemScript::TapLocked() {
  if (itemLockType == LockType::RewardBased) {
    if (MonetizationServices::Ads::HasRewarded()) {
      MonetizationServices::Ads::ShowRewarded(
          [self = engine::Ref<BookItemScript>(this)] {
            if (self) self->SaveItemStatus();
          },
          BookItemTypeName(bookItemType));
    } else {
      GameManager::OnVideoNotAvailable.Raise();
      BattleEvents::OnVideoNotAvailable.Raise();
      engine::Log::Message("No Ad available, please try again");
    }
    return;
  }
  if (itemLockType != LockType::CoinBased) return;
  if (GamePrefs::Get(PrefKeys::Coins) - coins >= 0) {
    if (GameManager::instance) GameManager::coinTextUpdate.Raise(-coins);
    if (BattleControllerLink::Instance) BattleCoinLink::coinTextUpdateBattle.Raise(-coins);
    SaveItemStatus();
  } else {
    engine::Toast::Show("No coins left! Play more to earn.", engine::ToastLength::Long);
    engine::Log::Message("No coins available");
  }
}

// ---- the unlock ---------------------------------------------------------------------------------

void BookItemScript::SaveItemStatus() {
  Step("RotateItem failed: ", [this] {
    if (!gameObject()->activeInHierarchy()) return;
    sticker::ShowParticles(transform()->position());
    tween::Kill(transform());
    constexpr float kLeg = 1.0f / 3;
    engine::Sequence flourish = tween::NewSequence();
    flourish.Append(tween::Scale(transform(), 1.2f, kLeg).SetEase(Ease::InOutQuad))
        .Append(tween::Scale(transform(), 0.8f, kLeg).SetEase(Ease::InOutQuad))
        .Append(tween::Scale(transform(), 1.0f, kLeg).SetEase(Ease::InOutQuad));
  });
  Step("Sound playback failed: ", [] { sticker::PlaySfx(&GameSoundSFX::CoinUnlocked); });
  Step("Save data failed: ", [this] {
    GameManager *story = GameManager::instance.get();
    BattleControllerLink *battle = story ? nullptr : BattleControllerLink::Instance.get();
    BookItemData *record = story    ? Record(story->currentItemData, myItemIndex)
                           : battle ? Record(battle->currentItemData, myItemIndex)
                                    : nullptr;
    PersistableData *files = PersistableData::Instance.get();
    if (record) record->lockType = LockType::Free;
    if (!record || !files) {
      engine::Log::Message(kLog + "Item data not saved (manager missing or invalid index).");
      return;
    }
    if (story)
      files->WriteData(static_cast<int>(GameManager::gameStates));
    else
      files->WriteDataBattleAsync(battle->selectedColorId);
  });
  const bool video = static_cast<bool>(rewardedHudObj);
  itemLockType = LockType::Free;
  isItemLocked = false;
  Step("Analytics failed: ", [this, video] {
    if (!video && !coinHudObj) return;
    GameAnalytics::NewDesignEvent(names::LevelEvent(
        GameManager::levelNum,
        std::string(names::DressUpItem) + std::string(BookItemTypeName(bookItemType)) +
            std::string(video ? names::RewardWatched : names::CoinPurchased)));
  });
  Step("Destroy rewardedHudObj failed: ", [this] {
    if (engine::GameObject *badge = rewardedHudObj.get()) engine::Destroy(badge);
  });
  Step("Destroy coinHudObj failed: ", [this] {
    if (engine::GameObject *badge = coinHudObj.get()) engine::Destroy(badge);
  });
  isInUse = false;
  AppConstants.canFlipBook = true;
}

} // namespace game
