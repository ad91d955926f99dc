#include "game/shell/loading_screen_false.h"

#include "engine/core/game_object.h"

namespace game {

void LoadingScreenFalse::OnEnable() {
  // Delayed calls survive the deactivation they cause and end with the component.
  Invoke("DisableLoading", kShowSeconds, [this] { DisableLoading(); });
}

void LoadingScreenFalse::DisableLoading() { gameObject()->SetActive(false); }

} // namespace game
