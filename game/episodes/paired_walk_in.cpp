/*
 * WalkIn's tween opens the press on arrival, and Update then waits for it to start the next level.
 */
#include "game/episodes/paired_walk_in.h"

#include "engine/tween/tween.h"
#include "game/episodes/episode_motions.h"

namespace game {

namespace motions = EpisodeMotions;

void PairedWalkIn::WalkIn(engine::Transform *figure) {
  if (!figure) return;
  figure->gameObject()->SetActive(true);
  motions::WalkWobble(figure);
  // Either object may go before the tween ends, so the callback holds references and tests both.
  engine::Ref<PairedWalkIn> self = this;
  engine::Ref<engine::Transform> walker = figure;
  engine::tween::LocalMoveX(figure, 0, kWalkInSeconds).OnComplete([self, walker] {
    PairedWalkIn *episode = self.get();
    engine::Transform *arrived = walker.get();
    if (!episode || !arrived) return;
    // This must precede TurnUpright, whose tween it would otherwise kill too.
    motions::StopMovements(arrived);
    // Stopped mid-sway the figure would stand tilted while the player decides.
    motions::TurnUpright(arrived, 0.3f);
    if (engine::GameObject *hint = episode->showHandPointer.get()) hint->SetActive(true);
    episode->press.Allow();
  });
}

void PairedWalkIn::Update() {
  // Take clears the permission, so the jump runs once per arrival.
  if (!press.Take()) return;
  if (engine::GameObject *hint = showHandPointer.get()) hint->SetActive(false);
  OnPressed();
  motions::JumpToNextLevel();
}

} // namespace game
