/*
 * Runs the pointing hand's tour of the cards and reacts to the end of a sticker's peel. Start
 * leads to Run, which moves the hand to the first target and hands over to Loop for the rest. The
 * peel's last event goes through OnAnimationEvent to OnAnimationComplete, which tells the
 * listeners, asks for an interstitial and reports the step.
 */
#include "game/story/selection_hand.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/economy/interstitial_placements.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/story/selection_names.h"
#include "monetization/facade/monetization_services.h"

namespace game {

using Monetization::Runtime::MonetizationServices;

// ---- pointing hand ----------------------------------------------------------------------------

void HandIndicatorAnim::Start() { StartCoroutine(Run()); }

engine::Routine HandIndicatorAnim::Run() {
  co_await engine::WaitSeconds(0.2f);
  // An empty list must not reach Loop: with nothing to visit it would never wait, and the while
  // would spin within one frame.
  if (modelImgs.empty()) {
    engine::Log::Warning("No model images assigned to HandIndicatorAnim script.");
    co_return;
  }
  Invoke("CloseHand", 0.5f, [this] { CloseHand(); });
  MoveTo(modelImgs.front());
  loopRoutine = StartCoroutine(Loop());
}

engine::Routine HandIndicatorAnim::Loop() {
  while (isActiveAndEnabled()) {
    // Run has already moved to target 0, so with three cards the first round visits 1 and 2, and
    // later rounds 0, 1 and 2.
    for (int i = index; i < static_cast<int>(modelImgs.size()); ++i) {
      co_await engine::WaitSeconds(startDelay);
      MoveTo(modelImgs[static_cast<size_t>(i)]);
      if (animator) animator->SetTrigger("Select");
      // Longer than the one-second move, so the hand rests on a card before leaving it.
      startDelay = 1.8f;
    }
    index = 0;
  }
}

void HandIndicatorAnim::MoveTo(const engine::Ref<engine::Transform> &target) {
  if (!target) return;
  // The next move takes over from one still running.
  engine::tween::Kill(transform());
  engine::tween::Move(transform(), target->position(), 1).SetEase(engine::Ease::Linear);
}

void HandIndicatorAnim::CloseHand() {
  if (!isActiveAndEnabled() || !animator) return;
  animator->SetTrigger("SelectIdle");
  animator->SetTrigger("Select");
}

// ---- end of the peel --------------------------------------------------------------------------

void HandAnimationEventReceiver::OnAnimationEvent(std::string_view name) {
  if (name == kEventName) OnAnimationComplete();
}

void HandAnimationEventReceiver::OnAnimationComplete() {
  onAnimationComplete.Invoke();
  ShowInterstitialUnlessStopped(Placements::OnStickerPull);
  namespace names = SelectionNames;
  MonetizationServices::Analytics::SendEvent(
      AnalyticsNames::GameDataProduction,
      {std::string(names::Levels), AnalyticsNames::LevelParam(names::LevelNumber()),
       std::string(names::ModelSelection), std::string(names::Complete)});
  // Comes last, after the listeners and the report, because it switches off this receiver's own
  // object.
  gameObject()->SetActive(false);
}

} // namespace game
