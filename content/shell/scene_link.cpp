/*
 * Turns a button press or the back key into one request to the fade loader.
 */
#include "content/shell/scene_link.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/shell/fade_scene_loader.h"

namespace content::shell {

void SceneLink::Go() {
  if (used_) return;
  auto *loader = game::FadeSceneLoader::instance.get();
  if (!loader) {
    engine::Log::Error("[SceneLink] FadeSceneLoader.instance is null!");
    return;
  }
  // Set only once a loader was found, so a press that failed can be tried again.
  used_ = true;
  loader->LoadScene(sceneName);
}

void SceneLink::Update() {
  if (onBackKey && engine::Input::GetKeyDown(engine::Key::Back)) Go();
}

} // namespace content::shell
