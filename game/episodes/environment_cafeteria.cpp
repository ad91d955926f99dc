/*
 * Plays the café visit as a chain in which each step starts the next: the tray goes to the doll,
 * the big hand takes hold, the two places scroll while she walks, and then she sits and the tray
 * follows. MoveTrayToTheCharacter() starts the chain, and switching on the table's bubbles ends
 * it. The tween and hand callbacks check their Ref before going on. The walk's length comes from
 * the sound measured in Start().
 */
#include "game/episodes/environment_cafeteria.h"

#include "engine/tween/tween.h"
#include "game/book/hands/big_hand_manager.h"
#include "game/episodes/episode_motions.h"

namespace game {

namespace {
namespace Motions = EpisodeMotions;
namespace tween = engine::tween;

constexpr int kWalkSwings = 15;
constexpr float kScrolledAwayX = -15;
} // namespace

void Environment_Cafeteria::Start() {
  walkingSoundLength = Motions::EffectLength(&GameSoundSFX::WalkingSound);
}

void Environment_Cafeteria::OpenGlassDoor() {
  if (engine::Transform *door = glassDoor.get()) tween::ScaleY(door, 0, 1);
}

void Environment_Cafeteria::MoveTrayToTheCharacter() {
  engine::Transform *doll = Motions::LevelDoll();
  // Her hands go with her to the table, and the tray in them.
  if (engine::Transform *hands = trayPosInCharHands.get(); hands && doll)
    hands->SetParent(doll, true);
  Motions::JumpTo(trayObjectTr.get(), trayPosInCharHands.get(), 1, 1);
  BigHandManager *hand = BigHandManager::instance.get();
  engine::Ref<Environment_Cafeteria> self = this;
  // The second's wait equals the tray's jump, so without a big hand she still sets off only when
  // the tray has landed.
  auto walk = [self] {
    if (Environment_Cafeteria *cafe = self.get())
      cafe->Invoke("PlaceCharacterToTheTable", 1, [cafe] { cafe->PlaceCharacterToTheTable(); });
  };
  if (!hand || !doll) {
    walk();
    return;
  }
  // The hand comes to her, takes hold and carries her along.
  engine::Ref<engine::Transform> dollRef = doll;
  engine::Ref<BigHandManager> handRef = hand;
  hand->HandIn(doll->position(), [dollRef, handRef, walk] {
    // Parented to her, the hand travels along without a tween of its own. The walk is scheduled
    // even if either of them has gone.
    if (BigHandManager *h = handRef.get(); h && dollRef) {
      h->transform()->SetParent(dollRef.get(), true);
      h->HandHoldAnim();
    }
    walk();
  });
}

void Environment_Cafeteria::PlaceCharacterToTheTable() {
  engine::Transform *doll = Motions::LevelDoll();
  // One duration drives the scroll, her growth and her move: with a 3-second sound all of them end
  // together at 3 seconds.
  const float walk = walkingSoundLength;
  if (engine::Transform *next = nextEnvironment.get()) tween::MoveX(next, 0, walk);
  if (engine::Transform *current = currenEnvironment.get())
    tween::MoveX(current, kScrolledAwayX, walk);
  if (!doll || !nextEnvironment_CharacterPosTr) return;
  // Parenting comes first, so the local move to zero ends exactly on the spot even if the spot is
  // itself moving.
  doll->SetParent(nextEnvironment_CharacterPosTr.get(), true);
  Motions::WalkWobble(doll, kWalkSwings);
  tween::Scale(doll, 1, walk).SetEase(engine::Ease::InBack);
  Motions::PlayEffect(&GameSoundSFX::WalkingSound);
  engine::Ref<Environment_Cafeteria> self = this;
  tween::LocalMove(doll, {0, 0, 0}, walk).OnComplete([self] {
    if (Environment_Cafeteria *cafe = self.get()) cafe->SitDown();
  });
}

void Environment_Cafeteria::SitDown() {
  engine::Transform *doll = Motions::LevelDoll();
  // The walk's movements are stopped before the turn, so that they don't compete with it for her
  // rotation.
  Motions::StopMovements(doll);
  Motions::TurnUpright(doll, 1);
  if (BigHandManager *hand = BigHandManager::instance.get()) hand->HandOut(0);
  // Half a second is half of her one-second turn, so the tray starts moving while she is still
  // straightening up.
  Invoke("PutTrayOnTheTable", 0.5f, [this] { PutTrayOnTheTable(); });
}

void Environment_Cafeteria::PutTrayOnTheTable() {
  engine::Transform *tray = trayObjectTr.get();
  if (tray && nextEnvironment_TrayTargetTr) {
    tray->SetParent(nextEnvironment_TrayTargetTr.get(), true);
    Motions::TurnUpright(tray, 1);
    engine::Ref<Environment_Cafeteria> self = this;
    tween::LocalMove(tray, {0, 0, 0}, 1).OnComplete([self] {
      if (Environment_Cafeteria *cafe = self.get(); cafe && cafe->nextEnvironment_PopUpCanvas)
        cafe->nextEnvironment_PopUpCanvas->SetActive(true);
    });
    return;
  }
  if (nextEnvironment_PopUpCanvas) nextEnvironment_PopUpCanvas->SetActive(true);
}

} // namespace game
