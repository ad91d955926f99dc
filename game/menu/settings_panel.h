// The settings panel: music, sound effects and haptics switches, each with a cross over its
// button that shows while the setting is off, and the privacy-policy and terms pages. The
// switches are the run's AppConstants flags: they are not stored, so every start is all on.
#pragma once

#include "game/dialogue/dialogue_base_class.h"
#include "game/menu/menu_settings.h"

namespace engine::ui {
class Image;
}

namespace game {

class SettingsPanel final : public engine::Behaviour<SettingsPanel, DialogueBaseClass> {
public:
  // Scene-wired.
  engine::Ref<engine::ui::Image> musicCross, hapticCross, soundCross;
  float duration = 0.2f; // seconds of a cross's fade

  void OnMusicBtnClick();
  void OnHapticBtnClick();
  void OnSoundFxBtnClick();
  void OnPrivacyBtnClick();
  void OnTermsOfUseBtnClick();

protected:
  void Awake() override;
  // Opens as every panel does, with each cross showing its setting as it is now.
  void OnEnable() override;

private:
  void ShowCross(const engine::Ref<engine::ui::Image> &cross, bool off, float seconds);
  MenuSettings links_;
};

} // namespace game
