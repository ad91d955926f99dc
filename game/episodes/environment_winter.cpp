/*
 * After a fixed wait, one coroutine plays the skateboard effect and carries the doll from mark to
 * mark while it sounds. The effect's length sets the pace, and the second bubbles wait for the
 * last move.
 */
#include "game/episodes/environment_winter.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/episodes/episode_motions.h"

namespace game {

namespace Motions = EpisodeMotions;

void Environment_Winter::EnvironmentTasksStarted() {
  engine::Log::Message("Started CutScene");
  if (PopUpTalksObject) PopUpTalksObject->SetActive(true);
  StartCoroutine(Skating());
}

engine::Routine Environment_Winter::Skating() {
  co_await engine::WaitSeconds(kSkatingDelay);
  const float sound = Motions::PlayEffect(&GameSoundSFX::SkateBoardSound);
  // A 6 s effect over 12 marks gives 0.5 s a move. An empty list is kept out of the division.
  const float step =
      SkatingPointsList.empty() ? 0 : sound / static_cast<float>(SkatingPointsList.size());
  for (const engine::Ref<engine::Transform> &point : SkatingPointsList) {
    engine::Transform *doll = Motions::LevelDoll();
    if (!doll || !point) continue;
    const engine::Vec3 over = point->position() + engine::Vec3{0, kHeightOverMark, 0};
    co_await engine::tween::Move(doll, over, step)
        .SetEase(engine::Ease::InOutQuad)
        .WaitForCompletion();
    // Tested again because the mark may have gone during the wait.
    if (point) point->gameObject()->SetActive(true);
  }
  if (secondPopUp) secondPopUp->SetActive(true);
}

} // namespace game
