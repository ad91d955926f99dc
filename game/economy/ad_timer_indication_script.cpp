/*
 * Measures how long the pointer has been up and, once that reaches the threshold, schedules an
 * attempt to show the badge countdown. The attempt passes the readiness checks before it starts a
 * coroutine, and that coroutine's final callback asks for the interstitial. A touch or StopAD ends
 * the coroutine early, so its callback never runs. The flag isCountDownRunning keeps a second
 * countdown from starting over the first.
 */
#include "game/economy/ad_timer_indication_script.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "game/economy/interstitial_placements.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "monetization/facade/monetization_services.h"
#include "monetization/internet/internet_availability.h"

#include <cmath>

namespace game {

namespace {
constexpr float kStoppedAdTime = 3;
constexpr float kShowDelaySeconds = 0.01f;
constexpr float kRetryAfterStopSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;
constexpr const char *kShowName = "ShowInGameInterstitalOnTimer";
} // namespace

void AdTimerIndicationScript::Awake() { instance = this; }

void AdTimerIndicationScript::OnEnable() {
  if (AppConstants.StopIntAdOnIdle) gameObject()->SetActive(false);
}

void AdTimerIndicationScript::Start() {
  IdleScreenAdThreshold = static_cast<float>(AppConstants.IdleScreenADThreshold);
  if (engine::GameObject *badge = timerObj.get()) {
    // The scale must be read before anything hides the badge: HideBadge and the closing tween both
    // take it to zero, and each new countdown restores this saved value.
    badgeScale_ = badge->transform()->localScale();
    badge->SetActive(false);
  }
}

void AdTimerIndicationScript::HideBadge() {
  if (engine::GameObject *badge = timerObj.get()) {
    badge->transform()->SetLocalScale({0, 0, 0});
    badge->SetActive(false);
  }
}

void AdTimerIndicationScript::Update() {
  if (engine::Input::GetPointer()) {
    // Only the first frame of a press gets in here. While the pointer stays down, the return below
    // also keeps idle time from building up.
    if (!isMouseDown && idleTimer > 0) {
      if (countdown_) StopCoroutine(countdown_);
      countdown_ = {};
      adTime = kStoppedAdTime;
      HideBadge();
      isCountDownRunning = false;
      idleTimer = 0;
    }
    isMouseDown = true;
    return;
  }
  isMouseDown = false;
  idleTimer += engine::Time::deltaTime();
  if (idleTimer < IdleScreenAdThreshold) return;
  // Cleared before the checks run, so a refused attempt waits a whole threshold again: at 30
  // seconds, the tries come after about 30 and 60 seconds of idling.
  idleTimer = 0;
  Invoke(kShowName, kShowDelaySeconds, [this] { ShowInGameInterstitalOnTimer(); });
}

void AdTimerIndicationScript::ShowInGameInterstitalOnTimer() {
  using Monetization::Runtime::MonetizationServices;
  // Idle time keeps growing during a countdown, so a threshold shorter than the countdown would
  // otherwise start another one here.
  if (isCountDownRunning || !MonetizationServices::Ads::HasInterstitial() ||
      !Monetization::Runtime::InternetAvailability::InternetAvailable())
    return;
  if (engine::GameObject *badge = timerObj.get()) {
    badge->transform()->SetLocalScale(badgeScale_);
    badge->SetActive(true);
  }
  ShowAdShowingText(kCountdownSeconds, [this] {
    isCountDownRunning = false;
    adTime = kStoppedAdTime;
    if (engine::GameObject *badge = timerObj.get()) {
      badge->SetActive(false);
      engine::tween::Scale(badge->transform(), engine::Vec3{0, 0, 0}, kShrinkSeconds);
    }
    ShowInterstitialUnlessStopped(Placements::IdleAd);
  });
}

void AdTimerIndicationScript::ShowAdShowingText(float seconds, std::function<void()> onComplete) {
  adTime = seconds;
  isCountDownRunning = true;
  everStarted_ = true;
  countdown_ = StartCoroutine(CountDown(seconds, std::move(onComplete)));
}

engine::Routine AdTimerIndicationScript::CountDown(float seconds,
                                                   std::function<void()> onComplete) {
  // Zero is shown for a full second too: a value of 3 shows four labels and calls onComplete after
  // about four seconds. The fixed "0:0" prefix suits single-digit counts.
  for (int left = static_cast<int>(std::lround(seconds)); left >= 0; --left) {
    if (engine::ui::Text *text = countDownText.get()) text->text = "0:0" + std::to_string(left);
    co_await engine::WaitSeconds(1);
  }
  // The handle is dropped before the callback, so a StopAD called from inside it does not try to
  // stop the routine that is still running.
  countdown_ = {};
  if (onComplete) onComplete();
}

void AdTimerIndicationScript::StopAD() {
  // False until the first countdown starts, so an earlier call leaves the badge and the state
  // alone and only schedules or cancels the next attempt.
  if (everStarted_) {
    adTime = kStoppedAdTime;
    HideBadge();
    isCountDownRunning = false;
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
  }
  if (Monetization::Runtime::MonetizationServices::Ads::HasInterstitial())
    Invoke(kShowName, kRetryAfterStopSeconds, [this] { ShowInGameInterstitalOnTimer(); });
  else
    CancelInvoke(kShowName);
}

} // namespace game
