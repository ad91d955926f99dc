// Index: the lock state · badges and the idle pulse · a tap on a locked sticker · the unlock
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/toast.h"
#include "engine/tween/tween.h"
#include "game/book/book_item_script.h"
#include "game/book/sticker_helpers.h"
#include "game/economy/book_purchase.h"
#include "game/economy/coin_wallet.h"
#include "game/shell/game_haptics.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/story_progress.h"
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
  if (Book::BookHost *host = sticker::Host()) {
    const std::string controller(host->ControllerName());
    const std::shared_ptr<ItemDataSO> data = host->Catalogue();
    if (!data) {
      engine::Log::Message(kLog + controller +
                           ".currentItemData or bookItemData is null. Using default LockType.Free");
    } else if (const BookItemData *record = Record(data, myItemIndex)) {
      if (!host->StickersAreFree()) itemLockType = record->lockType;
    } else {
      engine::Log::Message(kLog + "Invalid myItemIndex " + std::to_string(myItemIndex) + " for " +
                           controller + ".bookItemData (Length: " +
                           std::to_string(data->StickerCount()) + "). Using default LockType.Free");
    }
  }

  coins = 100;
  isItemLocked = itemLockType != LockType::Free;
  AddLockBadge();
  if (bookItemType == BookItemType::SkateBoard) StartIdlePulse();
}

// ---- badges and the idle pulse ------------------------------------------------------------------

void BookItemScript::AddLockBadge() {
  Book::BookHost *host = sticker::Host();
  if (!host || !isItemLocked) return;
  engine::GameObject *badge = itemLockType == LockType::RewardBased
                                  ? host->GetRewardIconObject(Frame())
                                  : host->GetCoinIconObject(Frame(), coins);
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

namespace {

// What an unlock saves and reports, taken when the sticker is tapped: the reward may arrive after
// the sticker's page (or its whole level) is gone, and the unlock is saved all the same.
struct PendingStickerUnlock {
  std::shared_ptr<ItemDataSO> catalogue; // shared with the book template: what its file is from
  BookFile file;
  int item = 0;
  BookItemType type = BookItemType::TopsSmall;
  int designLevel = 1;
  std::string_view purchased;             // the design event's ending; empty without a badge
  engine::Event<int> *coinShow = nullptr; // the level's coin counter (static: outlives it)
};

PendingStickerUnlock UnlockOf(const BookItemScript &sticker) {
  PendingStickerUnlock unlock;
  unlock.item = sticker.myItemIndex;
  unlock.type = sticker.bookItemType;
  if (Book::BookHost *host = sticker::Host()) {
    unlock.catalogue = host->Catalogue();
    unlock.file = host->CatalogueFile();
    unlock.designLevel = host->DesignLevelNumber();
    unlock.coinShow = &host->CoinShow();
  }
  unlock.purchased = sticker.rewardedHudObj ? names::RewardWatched
                     : sticker.coinHudObj   ? names::CoinPurchased
                                            : std::string_view{};
  return unlock;
}

void NoCoins() {
  engine::Toast::Show("No coins left! Play more to earn.", engine::ToastLength::Long);
  engine::Log::Message("No coins available");
}

// The unlock: each step is guarded on its own and the next one still runs. Only the flourish
// needs the sticker; a gone sticker skips it and everything else happens.
bool RunUnlock(const engine::Ref<BookItemScript> &sticker, const PendingStickerUnlock &unlock,
               int price) {
  bool short_ = false, saved = false;
  Step("Save data failed: ", [&] {
    const UnlockResult result =
        UnlockBookItem(unlock.catalogue.get(), unlock.file, unlock.item, price);
    short_ = result == UnlockResult::TooFewCoins;
    saved = result == UnlockResult::Unlocked;
    if (result == UnlockResult::NoRecord)
      engine::Log::Message(kLog + "Item data not saved (manager missing or invalid index).");
  });
  if (short_) {
    NoCoins();
    return false;
  }
  // The wallet has the coins already; the counter shows the change.
  if (saved && price > 0 && unlock.coinShow) unlock.coinShow->Raise(-price);

  if (BookItemScript *live = sticker.get()) {
    Step("RotateItem failed: ", [live] {
      if (!live->gameObject()->activeInHierarchy()) return;
      sticker::ShowParticles(live->transform()->position());
      tween::Kill(live->transform());
      constexpr float kLeg = 1.0f / 3;
      tween::NewSequence()
          .Append(tween::Scale(live->transform(), 1.2f, kLeg).SetEase(Ease::InOutQuad))
          .Append(tween::Scale(live->transform(), 0.8f, kLeg).SetEase(Ease::InOutQuad))
          .Append(tween::Scale(live->transform(), 1.0f, kLeg).SetEase(Ease::InOutQuad));
    });
  }
  Step("Sound playback failed: ", [] { sticker::PlaySfx(&GameSoundSFX::CoinUnlocked); });
  if (BookItemScript *live = sticker.get()) {
    live->itemLockType = LockType::Free;
    live->isItemLocked = false;
  }
  Step("Analytics failed: ", [&unlock] {
    if (unlock.purchased.empty()) return;
    GameAnalytics::NewDesignEvent(
        names::LevelEvent(unlock.designLevel, std::string(names::DressUpItem) +
                                                  std::string(BookItemTypeName(unlock.type)) +
                                                  std::string(unlock.purchased)));
  });
  if (BookItemScript *live = sticker.get()) {
    Step("Destroy rewardedHudObj failed: ", [live] {
      if (engine::GameObject *badge = live->rewardedHudObj.get()) engine::Destroy(badge);
    });
    Step("Destroy coinHudObj failed: ", [live] {
      if (engine::GameObject *badge = live->coinHudObj.get()) engine::Destroy(badge);
    });
  }
  BookItemScript::isInUse = false;
  AppConstants.canFlipBook = true;
  return true;
}

} // namespace

void BookItemScript::TapLocked() {
  if (itemLockType == LockType::RewardBased) {
    if (MonetizationServices::Ads::HasRewarded()) {
      MonetizationServices::Ads::ShowRewarded(UnlockOnReward(), BookItemTypeName(bookItemType));
    } else {
      if (Book::BookHost *host = sticker::Host()) host->Hub().OnVideoNotAvailable.Raise();
      engine::Log::Message("No Ad available, please try again");
    }
    return;
  }
  if (itemLockType != LockType::CoinBased) return;
  if (!CoinWallet::CanAfford(coins)) {
    NoCoins();
    return;
  }
  SaveItemStatus(coins);
}

// ---- the unlock ---------------------------------------------------------------------------------

std::function<void()> BookItemScript::UnlockOnReward() {
  return [self = engine::Ref<BookItemScript>(this), unlock = UnlockOf(*this)] {
    RunUnlock(self, unlock, 0);
  };
}

bool BookItemScript::SaveItemStatus(int price) { return RunUnlock(this, UnlockOf(*this), price); }

} // namespace game
