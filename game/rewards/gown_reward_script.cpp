// Index: life cycle · button · applying · press feedback
#include "game/rewards/gown_reward_script.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/book/book_host.h"
#include "game/economy/interstitial_placements.h"
#include "game/shell/fades.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/story_progress.h"
#include "game/story/game_manager.h"
#include "monetization/facade/monetization_services.h"

namespace game {

namespace {

using Ads = Monetization::Runtime::MonetizationServices::Ads;

// Takes a pointer to member, so callers can name a clip without first checking that the sound
// manager exists.
void PlaySound(engine::AudioClipPtr GameSoundSFX::*clip) {
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
}

engine::SpritePtr LevelSpecialDress() {
  GameManager *gm = GameManager::instance.get();
  return gm ? gm->SpecialDress : nullptr;
}

} // namespace

// ---- life cycle ---------------------------------------------------------------------------------

void SpecialDressRewardScript::OnEnable() {
  GameManager::OnSpecialRewardGrant.Add(this, &SpecialDressRewardScript::OnSpecialRewardGrant);
}

void SpecialDressRewardScript::OnDisable() {
  GameManager::OnSpecialRewardGrant.Remove(this, &SpecialDressRewardScript::OnSpecialRewardGrant);
}

void SpecialDressRewardScript::Start() {
  // Only a stored 1 counts as unlocked, and the key includes the level number, so each level's
  // dress is unlocked separately.
  isUnlocked = GamePrefs::Get(PrefKeys::SpecialDress(StoryProgress.levelNum)) == 1;
  if (engine::GameObject *badge = rewradIcon.get()) badge->SetActive(!isUnlocked);
  // The resting scale, from which each press animation in OnPointerDown starts.
  buttonScale_ = transform()->localScale();
  if (GamePrefs::Get(PrefKeys::VipBtnSwapPosTest) == 1)
    if (auto *rect = GetComponent<engine::ui::RectTransform>()) {
      // Both anchors are set to the same point on the parent's left edge, halfway along its
      // height. The x offset becomes 38, while y is read back after the anchor and pivot changes
      // and kept.
      rect->SetAnchorMin({0, 0.5f});
      rect->SetAnchorMax({0, 0.5f});
      rect->SetPivot({0, 1});
      rect->SetAnchoredPosition({38, rect->anchoredPosition().y});
    }
}

// ---- button -------------------------------------------------------------------------------------

bool SpecialDressRewardScript::IsVideoAvailable() const { return Ads::HasRewarded(); }

void SpecialDressRewardScript::OnPointerClick(const engine::ui::PointerEventData &) {
  OnGameplayRewardButtonClick();
}

// The order of the checks decides the outcome. A dress already worn ends the press, and an
// unlocked one is applied before video availability is looked at, so it works with no video
// loaded. Only a locked dress with a video ready and none under way reaches ShowRewarded.
void SpecialDressRewardScript::OnGameplayRewardButtonClick() {
  Book::BookHost *host = Book::BookHost::Current();
  if (!host) return;
  if (host->SpecialDressApplied()) {
    engine::Log::Message("Already Applied Special");
    return;
  }
  if (isUnlocked) {
    host->PageIsFlipped();
    ShowInterstitialUnlessStopped(Placements::VipDressBtn);
    PlaySound(&GameSoundSFX::VipDressUnlocked);
    Apply();
    return;
  }
  if (!IsVideoAvailable()) {
    host->Hub().OnVideoNotAvailable.Raise();
    return;
  }
  if (rewardedAdClicked) return;
  // Set before the request, so a second press cannot ask for another video. The reward callback
  // leaves it set, which does no harm: isUnlocked then returns earlier.
  rewardedAdClicked = true;
  host->PageIsFlipped();
  engine::Ref<SpecialDressRewardScript> self = this;
  Ads::ShowRewarded(
      [self] {
        SpecialDressRewardScript *button = self.get();
        if (!button) return;
        PlaySound(&GameSoundSFX::RewardUnlocked);
        // The unlock is stored before Apply, which returns early without a book host, so the
        // reward is kept even if the dress cannot be put on at that moment.
        GamePrefs::Set(PrefKeys::SpecialDress(StoryProgress.levelNum), 1);
        if (engine::GameObject *badge = button->rewradIcon.get()) badge->SetActive(false);
        button->isUnlocked = true;
        button->Apply();
      },
      Placements::VipDresses,
      // A video closed early, refused or never shown frees the button for another try.
      [self](Monetization::Runtime::RewardedEnd) {
        if (SpecialDressRewardScript *button = self.get()) button->rewardedAdClicked = false;
      });
}

// ---- applying -----------------------------------------------------------------------------------

void SpecialDressRewardScript::Apply() {
  Book::BookHost *host = Book::BookHost::Current();
  if (!host) return;
  host->Hub().OnSpecialRewardGrant.Raise(LevelSpecialDress());
  host->DressingCompleted();
  host->Hub().OnDressUpProgressUpdate.Raise(3);
}

// A sprite dims the button's icon to half, and a null one brings it back to full. The running fade
// is ended first, so that the latest grant decides the final alpha.
void SpecialDressRewardScript::OnSpecialRewardGrant(engine::SpritePtr sprite) {
  engine::ui::Image *icon = dressIconImage.get();
  if (!icon) return;
  engine::tween::Kill(icon);
  FadeAlpha(icon, sprite ? 0.5f : 1.0f, kIconFadeSeconds);
}

// ---- press feedback -----------------------------------------------------------------------------

void SpecialDressRewardScript::OnPointerDown(const engine::ui::PointerEventData &) {
  // Guards only the animation: OnPointerClick does not read cantClick, so a click during the punch
  // still goes through its own checks.
  if (cantClick) return;
  cantClick = true;
  AppConstants.canFlipBook = false;
  engine::tween::Kill(transform());
  // A punch stopped midway leaves the scale where it was; without this reset, repeated presses
  // could make the button drift from its resting size.
  transform()->SetLocalScale(buttonScale_);
  engine::Ref<SpecialDressRewardScript> self = this;
  // The punch is relative to the resting scale: a scale of 1 gives -0.04, so the button shrinks
  // slightly first. Page flipping returns on release or when the punch completes, whichever comes
  // first.
  engine::tween::PunchScale(transform(), buttonScale_ * kPunchFactor, kPunchSeconds, 1, 1)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self] {
        if (SpecialDressRewardScript *button = self.get()) button->cantClick = false;
        AppConstants.canFlipBook = true;
      });
}

void SpecialDressRewardScript::OnPointerUp(const engine::ui::PointerEventData &) {
  AppConstants.canFlipBook = true;
}

} // namespace game
