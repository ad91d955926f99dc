/*
 * Hides its object on the first touch; the static flag outlives it, so later instances switch
 * themselves off in Start.
 */
#include "monetization/ads/avoid_app_open.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "monetization/ads/ads_manager.h"

namespace Monetization::Runtime {

void AvoidAppOpen::Start() { gameObject()->SetActive(flag); }

void AvoidAppOpen::Update() {
  if (!flag || engine::Input::touchCount() == 0) return;
  flag = false;
  gameObject()->SetActive(false);
  AdsManager::EndAppOpenOnLoad();
}

} // namespace Monetization::Runtime
