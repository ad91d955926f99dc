/*
 * Leads the couple through the ice-cream shop, the horse ride and the cart, using the same two
 * character slots in every place. Each move goes through ChangePlace(), which swaps the places
 * under the cover and then calls the next step as a member pointer. Within the shop, presses drive
 * the story and iceCreamsTaken tells which cone is due; the ride and the cart run on timers. Steps
 * that outlast a fade or a jump hold Refs and check them when they resume.
 */
#include "game/episodes/environment_date_night_two.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/episodes/episode_motions.h"
#include "game/shell/fades.h"

#include <utility>

namespace game {

namespace motions = EpisodeMotions;

namespace {

constexpr float kIceCreamJumpHeight = 4, kIceCreamJumpSeconds = 1;
// The seconds time the jump, the turn and the wait for the bubbles, so changing them keeps the
// three in step.
constexpr float kJumpDownHeight = 4, kJumpDownSeconds = 1;
// A cone at y = 2 puts the hint at y = 0.8.
constexpr engine::Vec3 kHintBelowCone{0, -1.2f, 0}; // the finger points up at the cone

void SetShown(const engine::Ref<engine::GameObject> &object, bool shown) {
  if (engine::GameObject *go = object.get()) go->SetActive(shown);
}

} // namespace

void Environment_DateNight_Two::Awake() {
  EnvironmentBaseClass::Awake();
  // Her saved look is loaded in Awake(), so she is dressed before the cover clears in
  // EnvironmentTasksStarted().
  motions::LoadSavedGirl(ashlyCharacterTr.get());
}

void Environment_DateNight_Two::EnvironmentTasksStarted() {
  engine::Ref<Environment_DateNight_Two> self = this;
  // The base class's start is held back until the cover has cleared, so nothing it begins is
  // played behind the cover.
  auto start = [self] {
    if (Environment_DateNight_Two *episode = self.get())
      episode->EnvironmentBaseClass::EnvironmentTasksStarted();
  };
  if (engine::ui::Image *panel = fadeScreenPanel.get())
    FadeAlpha(panel, 0, fadeScreenTimeDur).OnComplete(start);
  else
    start();
}

// With fadeScreenTimeDur at 1, `swap` runs after one second and `after` one second later. Without
// a panel both run before this method returns, so callers can't count on a delay.
void Environment_DateNight_Two::FadeThrough(std::function<void()> swap,
                                            std::function<void()> after) {
  engine::ui::Image *panel = fadeScreenPanel.get();
  if (!panel) {
    swap();
    after();
    return;
  }
  panel->gameObject()->SetActive(true);
  engine::Ref<engine::ui::Image> cover = panel;
  const float seconds = fadeScreenTimeDur;
  FadeAlpha(panel, 1, seconds)
      .OnComplete([cover, seconds, swap = std::move(swap), after = std::move(after)] {
        // The swap happens at full cover, before the fade-out begins; the other way round the
        // change would be seen.
        swap();
        if (engine::ui::Image *image = cover.get()) FadeAlpha(image, 0, seconds).OnComplete(after);
      });
}

void Environment_DateNight_Two::ChangePlace(engine::GameObject *from, engine::GameObject *to,
                                            engine::Transform *girlSpot, engine::Transform *boySpot,
                                            Step then) {
  // The raw pointers are wrapped in Refs because they are used only once the cover has closed,
  // when their objects may have gone.
  engine::Ref<Environment_DateNight_Two> self = this;
  engine::Ref<engine::GameObject> leave = from, enter = to;
  engine::Ref<engine::Transform> girlAt = girlSpot, boyAt = boySpot;
  FadeThrough(
      [self, leave, enter, girlAt, boyAt] {
        // The couple is moved while both places are out of sight, so the new place appears with
        // them already at their spots.
        Environment_DateNight_Two *episode = self.get();
        if (!episode) return;
        SetShown(leave, false);
        motions::Place(episode->ashlyCharacterTr.get(), girlAt.get());
        motions::Place(episode->characterTr.get(), boyAt.get());
        SetShown(enter, true);
      },
      [self, then] {
        if (Environment_DateNight_Two *episode = self.get()) (episode->*then)();
      });
}

void Environment_DateNight_Two::GoToIceCreamShop() {
  // The first place is the episode's own card. A missing card passes null, which SetShown() skips,
  // and the shop still opens.
  engine::Transform *card = environmentCardTr.get();
  ChangePlace(card ? card->gameObject() : nullptr, Environment_IceCream_2.get(),
              ashlayCharacterIceCreamTargetPos.get(), jonCharacterIceCreamTargetPos.get(),
              &Environment_DateNight_Two::ShowIceCreamTalks);
}

void Environment_DateNight_Two::ShowIceCreamTalks() { SetShown(environment2_popUpDialogues, true); }

// Without a cone the hint is still shown, at the position it already has.
void Environment_DateNight_Two::PointHintAt(const engine::Transform *cone) {
  engine::GameObject *hint = HandIndicator.get();
  if (!hint) return;
  if (cone) hint->transform()->SetPosition(cone->position() + kHintBelowCone);
  hint->SetActive(true);
}

void Environment_DateNight_Two::EnableIceCreamClick() {
  PointHintAt(girlIceCream.get());
  press.Allow();
}

void Environment_DateNight_Two::Update() {
  // Take() guards the whole update: a press counts only after Allow(), so one made while a cone is
  // flying doesn't start a second jump.
  if (!press.Take()) return;
  SetShown(HandIndicator, false);
  if (iceCreamsTaken == 0)
    TakeIceCream(girlIceCream.get(), girlIceCreamHandTr.get());
  else
    TakeIceCream(boyIceCream.get(), boyIceCreamHandTr.get());
}

void Environment_DateNight_Two::TakeIceCream(engine::Transform *cone, engine::Transform *hand) {
  // Counted before the jump, so `landed` sees 1 after her cone and 2 after his. The 1 allows
  // another press, and the 2 leads on to the horse.
  ++iceCreamsTaken;
  engine::Ref<Environment_DateNight_Two> self = this;
  auto landed = [self] {
    Environment_DateNight_Two *episode = self.get();
    if (!episode) return;
    if (episode->iceCreamsTaken == 1) {
      // His cone waits for a press of its own, after the hint has moved to it.
      episode->PointHintAt(episode->boyIceCream.get());
      episode->press.Allow();
    } else {
      episode->GoToIceHorseRidingScene();
    }
  };
  engine::Tween jump = motions::JumpTo(cone, hand, kIceCreamJumpHeight, kIceCreamJumpSeconds);
  // If no jump is running there is no completion to wait for, so the landing step is called
  // directly and the story goes on.
  if (jump.IsActive())
    jump.OnComplete(landed);
  else
    landed();
}

void Environment_DateNight_Two::GoToIceHorseRidingScene() {
  ChangePlace(Environment_IceCream_2.get(), Environment_HorseRiding_3.get(),
              ashlyHorseTargetPos.get(), jonHorseTargetPos.get(), &Environment_DateNight_Two::Ride);
}

void Environment_DateNight_Two::Ride() {
  engine::Log::Message("Play Horse Riding Animation");
  if (engine::Animator *horse = horseRidingAnimator.get()) horse->SetEnabled(true);
  // The five seconds start when the cover has cleared, because ChangePlace() calls this step only
  // then.
  Invoke("JumpDownFromHorse", kRideSeconds, [this] { JumpDownFromHorse(); });
}

void Environment_DateNight_Two::JumpDownFromHorse() {
  if (engine::Animator *horse = horseRidingAnimator.get()) horse->SetEnabled(false);
  // The turn lasts as long as the jump, so each rider is upright on landing.
  const auto jumpDown = [](engine::Transform *rider, engine::Transform *target) {
    motions::JumpTo(rider, target, kJumpDownHeight, kJumpDownSeconds);
    if (rider) motions::TurnUpright(rider, kJumpDownSeconds);
  };
  jumpDown(ashlyCharacterTr.get(), ashlyAfterRidingTargetPos.get());
  jumpDown(characterTr.get(), jonAfterRidingTargetPos.get());
  Invoke("ShowAfterRidingTalks", kJumpDownSeconds,
         [this] { SetShown(Environment_HorseRiding_3_popUpDialogues, true); });
}

// With one-second fades the cart is shown after 1 second, is fully visible after 2, and the
// episode completes after 4.
void Environment_DateNight_Two::GoToCartSwing() {
  ChangePlace(Environment_HorseRiding_3.get(), Environment_CartSwing_4.get(),
              ashlyCartSwingTargetPos.get(), jonCartSwingTargetPos.get(),
              &Environment_DateNight_Two::SwingToTheEnd);
}

// Counted from when the cover has gone, so the ride is seen for the whole time.
void Environment_DateNight_Two::SwingToTheEnd() {
  engine::Log::Message("Level Complete After some time");
  Invoke("EnvironmentTasksCompleted", kCartSwingSeconds, [this] { EnvironmentTasksCompleted(); });
}

} // namespace game
