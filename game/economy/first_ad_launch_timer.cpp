#include "game/economy/first_ad_launch_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/state/app_constants.h"

namespace game {

float InterstitialTimerManager::GetFirstAdLaunchTimer() {
  return static_cast<float>(AppConstants.FirstAdLaunchTimer);
}

void FirstAdLaunchTimer::Create() {
  engine::GameObject::Create("FirstAdLaunchTimer")->AddComponent<FirstAdLaunchTimer>();
}

void FirstAdLaunchTimer::Awake() {
  if (instance.get() && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::World::Current().DontDestroyOnLoad(gameObject());
}

void FirstAdLaunchTimer::StartTimer() {
  if (isCooldownActive) return;
  isCooldownActive = true;
  StartShowingAd = false;
  AdsTimer = InterstitialTimerManager::GetFirstAdLaunchTimer();
  engine::Log::Message("First Ad Timer Started");
  StartCoroutine(CountDown());
}

engine::Routine FirstAdLaunchTimer::CountDown() {
  while (AdsTimer > 0) {
    co_await engine::WaitSeconds(1);
    AdsTimer -= 1;
  }
  StartShowingAd = true;
}

} // namespace game
