/*
 * Runs the salon episode from the girl's card to the finished nails. Awake starts the tasks and
 * locks the tick button, and the press armed by ShowHandIndicator is picked up in Update and swaps
 * the card for the first nail-art object. OnNailArtComplete then unlocks the tick, and
 * NailArtComplete shows the second object and ends the tasks.
 */
#include "game/episodes/environment_nail_salon.h"

#include "game/episodes/episode_objects.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"

namespace game {

namespace {
using Salon = Environment_NailSalon;
const LevelStatic<bool> kNailFilerStarted{Salon::NailFilerStarted, false};
// These events are static and outlive any one episode object, so the reset empties their listener
// lists.
const ProcessReset kNailSalonProcessReset{[] {
  for (engine::Event<> *event :
       {&Salon::OnFilingComplete, &Salon::OnNailArtStart, &Salon::OnSoapAppliedComplete,
        &Salon::OnFilerApplied, &Salon::OnNailApplied})
    event->Clear();
}};
} // namespace

void Environment_NailSalon::Awake() {
  EnvironmentBaseClass::Awake();
  EnvironmentTasksStarted();
  const int girl = GamePrefs::Get(PrefKeys::GirlID);
  // The id comes from the saved prefs: outside 0 to size - 1, the picture set in the scene stays.
  if (engine::SpriteRenderer *doll = modelSprite.get();
      doll && girl >= 0 && girl < static_cast<int>(modelsSprite.size()))
    doll->sprite = modelsSprite[static_cast<size_t>(girl)];
  if (engine::ui::Button *tick = nailArtTickBtn.get()) tick->interactable = false;
}

void Environment_NailSalon::OnEnable() {
  // Paired with the Remove in OnDisable, since the static event would otherwise keep this object
  // listed.
  OnNailArtComplete.Add(this, &Environment_NailSalon::EnableTickButton);
}

void Environment_NailSalon::OnDisable() {
  OnNailArtComplete.Remove(this, &Environment_NailSalon::EnableTickButton);
}

void Environment_NailSalon::EnableTickButton() {
  if (engine::ui::Button *tick = nailArtTickBtn.get()) tick->interactable = true;
}

void Environment_NailSalon::ShowHandIndicator() {
  if (nailArtPress.Allow()) ShowOrHide(handIndicator, true);
}

void Environment_NailSalon::Update() {
  if (nailArtPress.Take()) OpenNailArt();
}

void Environment_NailSalon::OpenNailArt() {
  ShowOrHide(handIndicator, false);
  if (engine::Transform *card = environmentCardTr.get()) card->gameObject()->SetActive(false);
  ShowOrHide(Environment_NailArt_1, true);
}

void Environment_NailSalon::NailArtComplete() {
  ShowOrHide(Environment_NailArt_2, true);
  ShowOrHide(Environment_NailArt_1, false);
  GameManager::isIndicatorHasShown = false;
  EnvironmentTasksCompleted();
}

} // namespace game
