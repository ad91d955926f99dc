// The no-internet warning: it blocks the book while it is up, and its close button either
// closes it (the connection test reached the internet) or sends the player to the Wi-Fi
// settings and stays. Coming back from the background with the network up, it starts the
// monetization runtime if that never started, and closes.
#pragma once

#include "game/dialogue/dialogue_base_class.h"

namespace game {

class WarningDialogue final : public engine::Behaviour<WarningDialogue, DialogueBaseClass> {
public:
  static constexpr float kBlockDelaySeconds = 0.2f;

  void OpenPanel() override;
  void ClosePanel() override; // the close button

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnApplicationPause(bool paused);
  void CloseForGood();
};

} // namespace game
