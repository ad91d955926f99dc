// The first-ad launch countdown: once started (by the first screen after the splash), it counts
// the launch time (FirstAdLaunchTimer, seconds) down once a second and then reports ready. It
// runs once per process: later starts are ignored.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace game {

class InterstitialTimerManager {
public:
  static float GetFirstAdLaunchTimer(); // seconds, from AppConstants
};

class FirstAdLaunchTimer final : public engine::Behaviour<FirstAdLaunchTimer> {
public:
  static inline engine::Ref<FirstAdLaunchTimer> instance;

  float AdsTimer = 30;
  bool StartShowingAd = false;
  bool isCooldownActive = false; // the countdown was started

  // The object, kept across scene loads (a second one removes itself).
  static void Create();
  void StartTimer();
  bool IsFirstAdLaunchReady() const { return StartShowingAd; }

protected:
  void Awake() override;

private:
  engine::Routine CountDown();
};

} // namespace game
