// The settings screen's privacy button: shown where the privacy options are required (the
// European area); it reopens the consent options form, once at a time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Monetization::Runtime {

class ConsentPreferencesButton final : public engine::Behaviour<ConsentPreferencesButton> {
public:
  static constexpr const char *kLoadingText = "Loading Consent!";

  engine::Ref<engine::GameObject> buttonParent; // scene-wired: the button's own object
  bool isLoading = false;

  void OpenSettings();

protected:
  void Start() override;
};

} // namespace Monetization::Runtime
