/*
 * Turns named animation events into calls on the episode and its knock sound, ignoring other
 * names.
 */
#include "game/episodes/knocking_script_halloween.h"

#include "game/episodes/environment_halloween.h"
#include "game/episodes/episode_objects.h"

namespace game {

void KnockingScript_Halloween::Awake() {
  // A source wired in the scene wins over the object's own.
  if (!knockSource) knockSource = GetComponent<engine::AudioSource>();
}

void KnockingScript_Halloween::OnAnimationEvent(std::string_view name) {
  if (name == "PlayKnockSound")
    PlayKnockSound();
  else if (name == "OpenDoor")
    OpenDoor();
  else if (name == "ShowPopUp")
    ShowPopUp();
}

void KnockingScript_Halloween::PlayKnockSound() { PlayEpisodeSound(knockSource, knockSound); }

void KnockingScript_Halloween::OpenDoor() {
  Environment_Halloween *episode = environmentClass.get();
  if (!episode) return;
  episode->OpenDoor();
  // ShowPopUp looks the episode up again after the 1.5 s. An animation sending both "OpenDoor" and
  // "ShowPopUp" advances the bubbles twice.
  Invoke("ShowPopUp", kPopUpDelay, [this] { ShowPopUp(); });
}

void KnockingScript_Halloween::ShowPopUp() {
  if (Environment_Halloween *episode = environmentClass.get()) episode->ShowNextPopUp();
}

} // namespace game
