// The date, second half: the girl dressed in the first half meets the boy the player has just
// dressed. They share ice creams (two presses, one cone each), ride a horse across the meadow and
// end the night on the fair's swinging cart. Each change of place fades the screen through.
//
// Index: scene-wired · activities · life cycle
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/episodes/environment_base_class.h"
#include "game/episodes/episode_press.h"

#include <functional>

namespace game {

class Environment_DateNight_Two
    : public engine::Behaviour<Environment_DateNight_Two, EnvironmentBaseClass> {
public:
  static constexpr float kRideSeconds = 5;      // on the horse before they jump down
  static constexpr float kCartSwingSeconds = 2; // on the cart before the episode ends

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::ui::Image> fadeScreenPanel; // the full-screen cover, clear between fades
  float fadeScreenTimeDur = 1;                    // seconds of each half of a fade
  // The girl's slot on the card (the doll's is characterTr); both slots travel between places.
  engine::Ref<engine::Transform> ashlyCharacterTr;
  // The ice-cream shop, where they stand, the two cones and the hands the cones jump into.
  engine::Ref<engine::GameObject> Environment_IceCream_2, environment2_popUpDialogues;
  engine::Ref<engine::Transform> ashlayCharacterIceCreamTargetPos, jonCharacterIceCreamTargetPos;
  engine::Ref<engine::Transform> girlIceCream, boyIceCream, girlIceCreamHandTr, boyIceCreamHandTr;
  engine::Ref<engine::GameObject> HandIndicator; // points at the cone to press next
  // The meadow: the horse (its animator gallops), the saddle places, where they land after.
  engine::Ref<engine::GameObject> Environment_HorseRiding_3,
      Environment_HorseRiding_3_popUpDialogues;
  engine::Ref<engine::Animator> horseRidingAnimator;
  engine::Ref<engine::Transform> ashlyHorseTargetPos, jonHorseTargetPos;
  engine::Ref<engine::Transform> ashlyAfterRidingTargetPos, jonAfterRidingTargetPos;
  // The fair's swinging cart and its two seats.
  engine::Ref<engine::GameObject> Environment_CartSwing_4;
  engine::Ref<engine::Transform> ashlyCartSwingTargetPos, jonCartSwingTargetPos;

  // ---- activities -----------------------------------------------------------------------------
  void GoToIceCreamShop();
  void EnableIceCreamClick(); // the hint over her cone; one press allowed
  void GoToIceHorseRidingScene();
  void JumpDownFromHorse();
  void GoToCartSwing();
  void EnvironmentTasksStarted() override; // fades the cover out first

  // ---- run-time -------------------------------------------------------------------------------
  int iceCreamsTaken = 0; // cones in hand: 0, 1 or 2

protected:
  void Awake() override;
  void Update() override;

private:
  using Step = void (Environment_DateNight_Two::*)();
  // The cover fades in, `swap` changes the place, the cover fades out, then `after`.
  void FadeThrough(std::function<void()> swap, std::function<void()> after);
  // Through the fade: `from` hides, the two are placed at their spots, `to` shows; then `then`.
  void ChangePlace(engine::GameObject *from, engine::GameObject *to, engine::Transform *girlSpot,
                   engine::Transform *boySpot, Step then);
  void ShowIceCreamTalks();
  void Ride();          // the gallop, for kRideSeconds
  void SwingToTheEnd(); // the episode ends kCartSwingSeconds later
  void TakeIceCream(engine::Transform *cone, engine::Transform *hand);
  void PointHintAt(const engine::Transform *cone);

  EpisodePress press;
};

} // namespace game
