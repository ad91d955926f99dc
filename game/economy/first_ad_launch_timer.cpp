/*
 * Holds back the first advert: StartTimer loads the configured seconds and starts a coroutine,
 * whose end sets the flag that IsFirstAdLaunchReady reports.
 */
#include "game/economy/first_ad_launch_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/state/app_constants.h"
#include "game/state/process_instance.h"

namespace game {

float InterstitialTimerManager::GetFirstAdLaunchTimer() {
  return static_cast<float>(AppConstants.FirstAdLaunchTimer);
}

void FirstAdLaunchTimer::Create() {
  engine::GameObject::Create("FirstAdLaunchTimer")->AddComponent<FirstAdLaunchTimer>();
}

void FirstAdLaunchTimer::Awake() { KeepFirstInstance(instance, this); }

void FirstAdLaunchTimer::StartTimer() {
  // The flag stays set after the countdown ends, so a later call cannot make the timer unready
  // again.
  if (isCooldownActive) return;
  isCooldownActive = true;
  StartShowingAd = false;
  AdsTimer = InterstitialTimerManager::GetFirstAdLaunchTimer();
  engine::Log::Message("First Ad Timer Started");
  StartCoroutine(CountDown());
}

engine::Routine FirstAdLaunchTimer::CountDown() {
  // A launch time of 30 takes thirty waits; zero or less takes none.
  while (AdsTimer > 0) {
    co_await engine::WaitSeconds(1);
    AdsTimer -= 1;
  }
  StartShowingAd = true;
}

} // namespace game
