// The one way the game changes scenes: the full-screen cover fades in, then the scene loads.
//
//   if (auto *loader = game::FadeSceneLoader::instance.get()) loader->LoadScene("MainMenu");
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>
#include <string_view>

namespace game {

class FadeSceneLoader final : public engine::Behaviour<FadeSceneLoader> {
public:
  // Set when a loader is created (the newest wins); absent once that one is destroyed, so a
  // scene without its own loader finds none rather than the last scene's.
  static inline engine::Ref<FadeSceneLoader> instance;

  static constexpr std::string_view kFadeTrigger = "FadeOut";
  static constexpr float kFadeSeconds = 1; // the cover's clip finishes within it

  engine::Ref<engine::Animator> fadingAnimator; // the cover's animator, scene-wired

  // Fades, waits kFadeSeconds of game time, then replaces the current scene. Not guarded: a
  // second call runs a second routine and the later load wins.
  void LoadScene(std::string sceneName);

protected:
  void Awake() override;

private:
  engine::Routine FadeAndLoad(std::string sceneName);
};

} // namespace game
