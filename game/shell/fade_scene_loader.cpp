/*
 * Triggers the cover's fade, waits in a coroutine, then loads the scene; without an animator the
 * wait and the load still happen.
 */
#include "game/shell/fade_scene_loader.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

void FadeSceneLoader::Awake() { instance = this; }

void FadeSceneLoader::LoadScene(std::string sceneName) {
  StartCoroutine(FadeAndLoad(std::move(sceneName)));
}

// Takes the name by value, since the coroutine outlives the call that started it.
engine::Routine FadeSceneLoader::FadeAndLoad(std::string sceneName) {
  if (auto *animator = fadingAnimator.get())
    animator->SetTrigger(kFadeTrigger);
  else
    engine::Log::Warning("[FadeSceneLoader] fadingAnimator is null!");
  co_await engine::WaitSeconds(kFadeSeconds);
  engine::World::Current().LoadScene(sceneName);
}

} // namespace game
