/*
 * Ties a panel's life to its object: enabling it opens the panel, and the end of the close fade
 * deactivates the root. The adverts and the shared dialogue and page-flip flags switch at the
 * start of each move, while open_ lasts until the close fade ends. Each fade takes its length from
 * the panel sound, so without a sound manager it has zero seconds.
 */
#include "game/dialogue/dialogue_base_class.h"

#include "engine/tween/tween.h"
#include "game/economy/interstitial_placements.h"
#include "game/shell/fades.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "monetization/facade/monetization_services.h"

namespace game {

namespace {

using Ads = Monetization::Runtime::MonetizationServices::Ads;

// Plays the panel sound and answers its length, which is the fade's: 0 without a sound manager.
float PlayPanelSound(engine::AudioClipPtr GameSoundSFX::*clip) {
  SoundManager *sound = SoundManager::instance.get();
  if (!sound) return 0;
  sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
  return GameSoundSFX::Length(sound->gameSoundSFX.*clip);
}

} // namespace

void DialogueBaseClass::OnEnable() {
  if (!panelParent) panelParent = gameObject();
  if (!mainCanvasGroup) {
    mainCanvasGroup = panelParent->GetComponent<engine::ui::CanvasGroup>();
    // Only a group found here is made transparent; a scene-wired one fades in from whatever alpha
    // it has.
    if (engine::ui::CanvasGroup *group = mainCanvasGroup.get()) group->alpha = 0;
  }
  OpenPanel();
}

void DialogueBaseClass::OnDisable() {
  // A panel whose scene goes while it is open leaves no flag behind for the next scene.
  if (!open_) return;
  open_ = false;
  AppConstants.IsDialogueOpened = false;
  AppConstants.canFlipBook = true;
}

void DialogueBaseClass::OpenPanel() {
  Ads::HideBanner();
  Ads::ShowMrec();
  open_ = true;
  AppConstants.IsDialogueOpened = true;
  AppConstants.canFlipBook = false;
  engine::ui::CanvasGroup *group = mainCanvasGroup.get();
  // Stops a fade still running on the group, so that two fades never drive its alpha at once.
  if (group) engine::tween::Kill(group);
  const float seconds = PlayPanelSound(&GameSoundSFX::PanelInSound);
  if (group) FadeGroup(group, 1, seconds);
}

void DialogueBaseClass::ClosePanel() {
  Ads::HideMrec();
  AppConstants.IsDialogueOpened = false;
  AppConstants.canFlipBook = true;
  const float seconds = PlayPanelSound(&GameSoundSFX::PanelOutSound);
  engine::ui::CanvasGroup *group = mainCanvasGroup.get();
  if (!group) {
    HideAfterClose();
    return;
  }
  engine::tween::Kill(group);
  // The panel may be destroyed during the fade, so the callback checks a reference instead of
  // using this.
  engine::Ref<DialogueBaseClass> self = this;
  FadeGroup(group, 0, seconds).OnComplete([self] {
    if (DialogueBaseClass *panel = self.get()) panel->HideAfterClose();
  });
}

void DialogueBaseClass::HideAfterClose() {
  // Cleared before the root is deactivated, so that OnDisable finds the panel already closed and
  // returns.
  open_ = false;
  AppConstants.IsDialogueOpened = false;
  if (engine::GameObject *root = panelParent.get()) root->SetActive(false);
  Ads::ShowBanner();
  ShowInterstitialUnlessStopped(Placements::PanelClose);
}

} // namespace game
