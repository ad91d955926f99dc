// The idle countdown: after IdleScreenADThreshold seconds without a touch, and only while an
// interstitial is ready and the network reachable, a badge counts "0:03" … "0:00", one second
// each, then the interstitial "IdleAd" is asked for. A touch cancels it and restarts the idle
// time. Off while StopIntAdOnIdle is set: the component then deactivates its object as it is
// enabled. One in the gameplay scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

#include <functional>

namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

namespace game {

class AdTimerIndicationScript final : public engine::Behaviour<AdTimerIndicationScript> {
public:
  static constexpr const char *kTextName = "AdTimerText"; // docs/automation.md
  static constexpr float kCountdownSeconds = 3;
  static inline engine::Ref<AdTimerIndicationScript> instance;
  static inline bool timerIsReset = false;

  engine::Ref<engine::GameObject> timerObj; // the badge, the first child
  engine::Ref<engine::ui::Text> countDownText;
  float adTime = 5;
  float idleTimer = 0; // seconds without a touch
  bool isMouseDown = false;
  bool isCountDownRunning = false;
  float IdleScreenAdThreshold = 30; // replaced on start by the remote IdleScreenADThreshold

  // Counts `seconds` down on the badge ("0:03" … "0:00"), then `onComplete`.
  void ShowAdShowingText(float seconds, std::function<void()> onComplete);
  // For scene-wired controls: stops a countdown and offers the idle advert again a second later.
  void StopAD();
  void ShowInGameInterstitalOnTimer();

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

private:
  engine::Routine CountDown(float seconds, std::function<void()> onComplete);
  void HideBadge();

  engine::Vec3 badgeScale_{1, 1, 1}; // as it was when the countdown started its life
  engine::RoutineHandle countdown_;
  bool everStarted_ = false;
};

} // namespace game
