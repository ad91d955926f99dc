/*
 * Walks the friend in, then moves the episode to the bedroom behind a fade. The base start is held
 * back until the walk ends, and ShowNextEnvironment later covers the screen, lets
 * ChangeToTheBedroom swap the cards unseen and opens the second bubbles.
 */
#include "game/episodes/environment_pajama_party.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/episodes/episode_motions.h"
#include "game/shell/fades.h"

namespace game {

namespace {
namespace Motions = EpisodeMotions;
namespace tween = engine::tween;
} // namespace

void Environment_PajamaParty::EnvironmentTasksStarted() { SofiJonIn(); }

void Environment_PajamaParty::SofiJonIn() {
  engine::Log::Message("DoorBell");
  engine::Transform *sofi = friendSofiTr.get();
  if (!sofi) {
    // With no friend to wait for, the base start runs at once, so the episode still begins.
    EnvironmentBaseClass::EnvironmentTasksStarted();
    return;
  }
  sofi->gameObject()->SetActive(true);
  Motions::WalkWobble(sofi);
  // The walk may outlast the episode, so the callback keeps a Ref and looks the object up again.
  engine::Ref<Environment_PajamaParty> self = this;
  tween::LocalMove(sofi, {0, 0, 0}, 2).OnComplete([self] {
    Environment_PajamaParty *party = self.get();
    if (!party) return;
    Motions::StopMovements(party->friendSofiTr.get());
    // Qualified to reach the base version: a plain call would land in the override and start the
    // walk again.
    party->EnvironmentBaseClass::EnvironmentTasksStarted();
  });
}

void Environment_PajamaParty::ShowNextEnvironment() {
  engine::Ref<Environment_PajamaParty> self = this;
  // With a veil the swap comes 0.5 + 1 = 1.5 seconds after the call, without one after 0.5.
  Invoke("ShowNextEnvironment", 0.5f, [this, self] {
    if (engine::ui::Image *veil = fadeScreen.get())
      FadeAlpha(veil, 1, 1).OnComplete([self] {
        if (Environment_PajamaParty *party = self.get()) party->ChangeToTheBedroom();
      });
    else
      ChangeToTheBedroom();
  });
}

void Environment_PajamaParty::ChangeToTheBedroom() {
  if (engine::Transform *card = environmentCardTr.get()) card->gameObject()->SetActive(false);
  if (engine::Transform *bedroom = SecondEnvironmentCardTr.get())
    bedroom->gameObject()->SetActive(true);
  if (engine::Transform *doll = Motions::LevelDoll()) {
    Motions::Place(doll, SecondEnvironmentCharacterTargetTr.get());
    doll->SetLocalEulerAngles({0, 0, 0});
  }
  engine::Ref<Environment_PajamaParty> self = this;
  auto talk = [self] {
    if (Environment_PajamaParty *party = self.get(); party && party->secondEnvironment_PopUpsTr)
      party->secondEnvironment_PopUpsTr->SetActive(true);
  };
  if (engine::ui::Image *veil = fadeScreen.get())
    FadeAlpha(veil, 0, 2).OnComplete(talk);
  else
    talk();
}

} // namespace game
