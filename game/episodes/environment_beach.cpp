#include "game/episodes/environment_beach.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/episodes/episode_motions.h"

namespace game {

namespace {
namespace Motions = EpisodeMotions;
namespace tween = engine::tween;

void SetShown(const engine::Ref<engine::GameObject> &object, bool shown) {
  if (engine::GameObject *go = object.get()) go->SetActive(shown);
}

// The rubber ring rides the waves once the doll is in it.
constexpr float kBobHeight = 0.15f, kBobSeconds = 1.2f;
// The leap into the ring, in the ring's own units: high enough to read as a leap, low enough
// that her head stays inside the episode's card (a leap of 20 left the screen for a second).
constexpr float kLeapHeight = 4;
} // namespace

void Environment_Beach::Start() {
  SetShown(waterLayer, false);
  SetShown(chairArmFrontLayer, false);
  SetShown(drinkObjHandIndicator, false);
}

void Environment_Beach::EnvironmentTasksStarted() {
  EnvironmentBaseClass::EnvironmentTasksStarted();
  SetShown(chairArmFrontLayer, true); // the doll sits in the chair
}

void Environment_Beach::StartDrinking() {
  if (engine::Transform *drink = drinkObjTr.get()) drink->gameObject()->SetActive(true);
  SetShown(drinkObjHandIndicator, true);
  isReadyForDrink = true;
}

void Environment_Beach::Update() {
  if (!isReadyForDrink || !engine::Input::GetPointerDown()) return;
  SetShown(drinkObjHandIndicator, false);
  isReadyForDrink = false;
  MoveDrinkToCharacter();
}

void Environment_Beach::MoveDrinkToCharacter() {
  engine::Transform *drink = drinkObjTr.get();
  if (!drink || !drinkTargetTr) return;
  // Where it stands, seen from the doll's hand: it jumps back there after the sip.
  drink->SetParent(drinkTargetTr.get(), true);
  drinkRestLocal = drink->localPosition();
  engine::Ref<Environment_Beach> self = this;
  Motions::JumpTo(drink, drinkTargetTr.get(), 2, 1).OnComplete([self] {
    Environment_Beach *beach = self.get();
    if (!beach) return;
    engine::Log::Message("Play Drink sound here");
    const float sip = Motions::PlayEffect(&GameSoundSFX::CoconutDrinkSound);
    beach->Invoke("GetDrinkBack", sip, [beach] { beach->GetDrinkBack(); });
  });
}

void Environment_Beach::GetDrinkBack() {
  engine::Transform *drink = drinkObjTr.get();
  if (!drink) return;
  engine::Ref<Environment_Beach> self = this;
  tween::LocalJump(drink, drinkRestLocal, 2, 1, 1).OnComplete([self] {
    if (Environment_Beach *beach = self.get()) SetShown(beach->secondPopUpTr, true);
  });
}

void Environment_Beach::MoveTubeDown() {
  SetShown(waterLayer, true);
  engine::Ref<Environment_Beach> self = this;
  Motions::JumpTo(floatingTubeObj.get(), floatingTubeObjTargetTr.get(), 5, 2).OnComplete([self] {
    Environment_Beach *beach = self.get();
    if (!beach) return;
    engine::Transform *doll = Motions::LevelDoll();
    if (!doll || !beach->characterTargetInWater) {
      beach->EnvironmentBaseClass::EnvironmentTasksCompleted();
      return;
    }
    doll->SetParent(beach->characterTargetInWater.get(), true);
    Motions::TurnUpright(doll, 2);
    tween::LocalJump(doll, {0, 0, 0}, kLeapHeight, 1, 2).OnComplete([self] {
      Environment_Beach *landed = self.get();
      if (!landed) return;
      landed->BobTube();
      landed->EnvironmentBaseClass::EnvironmentTasksCompleted();
    });
  });
}

void Environment_Beach::BobTube() {
  if (engine::Transform *tube = floatingTubeObj.get())
    tween::LocalMoveY(tube, kBobHeight, kBobSeconds)
        .SetRelative()
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace game
