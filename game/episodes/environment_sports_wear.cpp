#include "game/episodes/environment_sports_wear.h"

#include "engine/tween/tween.h"
#include "game/episodes/episode_motions.h"

namespace game {

namespace {
namespace Motions = EpisodeMotions;
namespace tween = engine::tween;

// A run along the track to `to` (local) in `seconds`, swaying as runners do; the sway stops
// with the run. A runner that is gone runs nowhere.
engine::Routine Run(engine::Ref<engine::Transform> runner, engine::Vec3 to, float seconds) {
  if (!runner) co_return;
  Motions::WalkWobble(runner.get(), Motions::kEndless, Motions::kRunWobbleDegrees);
  co_await tween::LocalMove(runner.get(), to, seconds).WaitForCompletion();
  Motions::StopMovements(runner.get());
}
} // namespace

void Environment_SportsWear::StartRunning() {
  if (engine::Transform *doll = Motions::LevelDoll()) StartCoroutine(DollLap(doll));
  if (engine::Transform *sofi = friendSofiTr.get()) StartCoroutine(FriendLap(sofi));
}

engine::Routine Environment_SportsWear::DollLap(engine::Ref<engine::Transform> doll) {
  co_await Run(doll, {25, 0, 0}, 4);
  co_await Run(doll, {0, 0, 0}, 4);
  co_await Motions::TurnUpright(doll.get(), 1).WaitForCompletion();
  if (secondConversation_PopUpTr) secondConversation_PopUpTr->SetActive(true);
}

engine::Routine Environment_SportsWear::FriendLap(engine::Ref<engine::Transform> sofi) {
  co_await engine::WaitSeconds(1);
  co_await Run(sofi, {7, 0, 0}, 3);
  co_await engine::WaitSeconds(1);
  co_await Run(sofi, {0, 0, 0}, 3);
  Motions::TurnUpright(sofi.get(), 1);
}

} // namespace game
