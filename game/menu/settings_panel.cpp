/*
 * Each switch handler flips a flag in AppConstants and fades its cross; music and sound also raise
 * an event. The panel keeps no copy of the settings, so each opening redraws the crosses from the
 * flags. The two page buttons use the links loaded once in Awake.
 */
#include "game/menu/settings_panel.h"

#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/shell/fades.h"
#include "game/state/app_constants.h"
#include "game/state/settings_events.h"

namespace game {

void SettingsPanel::Awake() { links_ = MenuSettings::Load(); }

void SettingsPanel::OnEnable() {
  DialogueBaseClass::OnEnable();
  // All three from the flags: a haptics cross left as the last opening drew it could show
  // "off" for a switch that is on.
  ShowCross(musicCross, !AppConstants.isMusic, duration);
  ShowCross(soundCross, !AppConstants.isSound, duration);
  ShowCross(hapticCross, !AppConstants.isHaptic, duration);
}

// Ends the image's running fade first, so quick presses leave one fade heading for the latest
// state. An unwired cross is skipped.
void SettingsPanel::ShowCross(const engine::Ref<engine::ui::Image> &cross, bool off,
                              float seconds) {
  engine::ui::Image *image = cross.get();
  if (!image) return;
  engine::tween::Kill(image);
  FadeAlpha(image, off ? 1.0f : 0.0f, seconds);
}

void SettingsPanel::OnMusicBtnClick() {
  AppConstants.isMusic = !AppConstants.isMusic;
  ShowCross(musicCross, !AppConstants.isMusic, duration);
  // Listeners get the off state, not the flag: turning music off sets isMusic to false and raises
  // true.
  SettingsEvents::OnMusicToggle.Raise(!AppConstants.isMusic);
}

void SettingsPanel::OnSoundFxBtnClick() {
  AppConstants.isSound = !AppConstants.isSound;
  ShowCross(soundCross, !AppConstants.isSound, duration);
  SettingsEvents::OnSoundAudioToggle.Raise(!AppConstants.isSound);
}

void SettingsPanel::OnHapticBtnClick() {
  AppConstants.isHaptic = !AppConstants.isHaptic;
  ShowCross(hapticCross, !AppConstants.isHaptic, duration);
}

void SettingsPanel::OnPrivacyBtnClick() {
  engine::Log::Message("Load Privacy Link");
  engine::Browser::OpenUrl(links_.PrivacyPolicyLink);
}

void SettingsPanel::OnTermsOfUseBtnClick() {
  engine::Log::Message("Load Term of Use Link");
  engine::Browser::OpenUrl(links_.TermsOfUseLink);
}

} // namespace game
