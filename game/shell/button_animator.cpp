/*
 * Keeps each button's authored scale and alpha from Awake, zeroes both whenever the panel is
 * enabled, and lets a coroutine tween them back with a stagger. ClosePanel stops that coroutine
 * first, so that a pending entrance cannot grow the buttons again while they shrink.
 */
#include "game/shell/button_animator.h"

#include "engine/tween/tween.h"
#include "game/shell/fades.h"

namespace game {

void ButtonAnimator::Awake() {
  originalScales_.clear();
  originalAlphas_.clear();
  for (const auto &button : buttons) {
    // An unwired slot still gets an entry, so that index i means the same button in all three
    // vectors.
    originalScales_.push_back(button ? button->transform()->localScale() : engine::Vec3{1, 1, 1});
    originalAlphas_.push_back(button ? button->color().a : 1.0f);
  }
}

void ButtonAnimator::KillTweens() {
  for (const auto &button : buttons) {
    if (!button) continue;
    // Scale tweens are bound to the transform and fades to the image, so both targets have to be
    // killed.
    engine::tween::Kill(button->transform());
    engine::tween::Kill(button.get());
  }
}

void ButtonAnimator::OnEnable() {
  if (entrance_) StopCoroutine(entrance_);
  KillTweens();
  for (const auto &button : buttons) {
    if (!button) continue;
    button->transform()->SetLocalScale({0, 0, 0});
    SetAlpha(button.get(), 0);
  }
  entrance_ = StartCoroutine(Entrance());
}

void ButtonAnimator::OnDisable() { KillTweens(); }

engine::Routine ButtonAnimator::Entrance() {
  co_await engine::WaitSeconds(0.05f);
  for (size_t i = 0; i < buttons.size() && i < originalScales_.size(); ++i) {
    engine::ui::Image *button = buttons[i].get();
    if (!button) continue;
    const float start = delay * float(i);
    engine::tween::Scale(button->transform(), originalScales_[i], duration)
        .SetDelay(start)
        .SetEase(engine::Ease::OutBack);
    FadeAlpha(button, originalAlphas_[i], duration).SetDelay(start).SetEase(engine::Ease::OutBack);
  }
}

engine::Routine ButtonAnimator::ClosePanel() {
  if (entrance_) StopCoroutine(entrance_);
  KillTweens();
  const size_t count = buttons.size();
  for (size_t fromEnd = 0; fromEnd < count; ++fromEnd) {
    engine::ui::Image *button = buttons[count - 1 - fromEnd].get();
    if (!button) continue;
    const float start = delay * float(fromEnd);
    engine::tween::Scale(button->transform(), 0.0f, duration)
        .SetDelay(start)
        .SetEase(engine::Ease::InBack);
    FadeAlpha(button, 0, duration).SetDelay(start).SetEase(engine::Ease::InBack);
  }
  // The last tween ends at duration + delay × (count − 1): four buttons take 0.5 + 0.1 × 3 = 0.8
  // s. The check keeps count - 1 from wrapping round when there are no buttons.
  if (count > 0) co_await engine::WaitSeconds(duration + delay * float(count - 1));
}

} // namespace game
