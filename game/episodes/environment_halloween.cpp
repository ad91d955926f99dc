/*
 * Turns one press on the door into a timed reveal. ShowHandIndicator arms the press, Update polls
 * for it each frame, and RevealTrick clears the prompts, triggers the door and schedules what
 * follows.
 */
#include "game/episodes/environment_halloween.h"

#include "game/episodes/episode_objects.h"

namespace game {

void Environment_Halloween::OpenDoor() {
  PlayEpisodeSound(episodeSource, doorOpen);
  if (engine::Animator *door = doorAnimator.get()) door->SetEnabled(true);
}

void Environment_Halloween::ShowNextPopUp() { ShowOrHide(trickOrTreatText, true); }

void Environment_Halloween::ShowHandIndicator() {
  if (doorPress.Allow()) ShowOrHide(handIndicator, true);
}

void Environment_Halloween::Update() {
  if (doorPress.Take()) RevealTrick();
}

void Environment_Halloween::RevealTrick() {
  ShowOrHide(trickOrTreatText, false);
  ShowOrHide(handIndicator, false);
  if (engine::Animator *door = doorAnimator.get()) door->SetTrigger(kRevealTrigger);
  PlayEpisodeSound(episodeSource, doorOpen);
  Invoke("SkeletonLaugh", kLaughDelay, [this] { PlayEpisodeSound(episodeSource, skeletonLaugh); });
  // Both delays count from the press: the last bubble comes at 0.25 + 3.5 = 3.75 seconds, 3.5
  // after the laugh.
  Invoke("LevelComplete", kLaughDelay + kLastPopUpDelay, [this] { LevelComplete(); });
}

void Environment_Halloween::LevelComplete() { ShowOrHide(lastPopUp, true); }

} // namespace game
