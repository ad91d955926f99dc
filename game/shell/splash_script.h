// The splash: waits for the privacy policy to be accepted, then reads the saved level, runs its
// progress bar and percentage for splashDuration seconds and fades into the first scene.
//
// Index: progress arithmetic · first scene · SplashScript
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/state/story_state.h"

#include <array>
#include <string>
#include <string_view>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

// ---- progress arithmetic -----------------------------------------------------------------------

// "0%" … "100%", built once so the per-frame read-out allocates nothing.
using PercentageStrings = std::array<std::string, 101>;
const PercentageStrings &BuildPercentageStrings();

struct SplashProgress {
  float timer = 0; // 0 at the start, 1 (or beyond, after a long frame) at the end
  int percent = 0; // index into the percentage strings, 0…100
};

// One frame of the bar: `deltaSeconds` of scaled time along a bar `duration` seconds long.
SplashProgress StepSplashProgress(float timer, float deltaSeconds, float duration);

// ---- first scene -------------------------------------------------------------------------------

// A player who has not finished the first level goes straight into it; everyone else sees the
// main menu.
std::string_view FirstSceneAfterSplash(int levelNum);

// ---- SplashScript ------------------------------------------------------------------------------

class SplashScript final : public engine::Behaviour<SplashScript> {
public:
  static inline bool isFromSplash = false; // the next scene's start consumes it
  static const PercentageStrings &percentageStrings;

  float splashDuration = 6; // seconds of the bar, and before the first scene is loaded
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Image> loadingBarFill;
  // Debug: play gameplayState, saved over the player's state, without the pair resume.
  bool isDebugOn = false;
  GamePlayStates_CurrentStory gameplayState = GamePlayStates_CurrentStory::Level1;

  // The privacy panel's accepted listener: everything the splash does starts here.
  void StartLoading();
  // Fades into the first scene; the delayed call "LoadMainMenu" runs it.
  void LoadMainMenu();
  // For an app-open-closed hook: loads the first scene now instead of at the delayed call.
  void LoadMainMenuAfterAppOpen();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Routine Progress();
  void ShowProgress(const SplashProgress &progress);
};

} // namespace game
