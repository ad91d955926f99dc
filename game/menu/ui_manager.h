// The screen manager of the main menu and the gameplay scenes: the buttons that leave the scene
// (Play or Next into "Gameplay", Battle into "Battle Mode"), each acting once per scene; the
// small panels (settings, exit, no video, no internet, shop); the back key; and, on the first
// scene after the splash that has reached the ads' level, the first-ad countdown.
//
// Index: statics and fields · buttons · panels · life cycle
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <string>

namespace game {

class UiManager final : public engine::Behaviour<UiManager> {
public:
  static inline engine::Ref<UiManager> instance;

  // Scene-wired.
  engine::Ref<engine::GameObject> settingsPanel, noVideoPanel, noInternetPanel, exitPanel,
      shopPanel;
  engine::Ref<engine::GameObject> battleButton; // shown only while the remote ShowBattleMode
  std::string sceneName;                        // the scene it sits in: "MainMenu" in the menu

  bool isClickedNextBTn = false; // a scene-leaving button has acted

  // ---- buttons ---------------------------------------------------------------------------------
  void PlayBtnMainMenu(); // Play in the menu, Next elsewhere
  void BattleButton();

  // ---- panels ----------------------------------------------------------------------------------
  void OpenSettingsPanel();
  void OpenExitPanel();
  void OpenNoVideoPanel();
  void OpenNoInternetPanel(); // only while the remote ShowInternetPanel
  void ShopOpen();
  void ShopClose();

  bool InMainMenu() const;

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

private:
  void StartAdTimersAfterSplash();
  void OnApplicationPause(bool paused);
  void LeaveFor(std::string_view scene);
};

} // namespace game
