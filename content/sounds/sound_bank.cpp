/*
 * Builds the one SoundManager object with its clips and three audio sources, each source on a
 * child object of its own. Music loops from the start, while the two effect sources begin with no
 * clip and do not play on awake.
 */
#include "content/sounds/sound_bank.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/shell/sound_manager.h"

namespace content {

namespace {

engine::AudioSource *AddSource(engine::GameObject *parent, const char *name,
                               engine::AudioSourceDef def) {
  engine::GameObject *child = engine::GameObject::Create(name, parent->transform());
  return child->AddComponent<engine::AudioSource>(std::move(def));
}

} // namespace

game::SoundManager *CreateSoundManager() {
  // A second manager would start its own copy of the looping menu music over the first.
  if (game::SoundManager::instance) return game::SoundManager::instance.get();
  engine::GameObject *object = engine::GameObject::Create("SoundManager");
  auto *manager = object->AddComponent<game::SoundManager>();
  manager->gameSoundSFX =
      game::GameSoundSFX::Load("sfx", {"emojiHappy1", "emojiHappy2", "emojiHappy3"});
  // The clips are looked up before the sources are made because the Music definition below takes
  // mainMenuMusicClip.
  manager->mainMenuMusicClip = engine::AudioClip::Find("music/MainMenuMusic");
  manager->gameplayMusicClip = engine::AudioClip::Find("music/GameplayMusic");
  manager->musicSource = AddSource(object, "Music",
                                   {.clip = manager->mainMenuMusicClip,
                                    .volume = manager->musicMaxVolume,
                                    .loop = true,
                                    .playOnAwake = true});
  manager->SFX_UI_Source =
      AddSource(object, "SFX_UI",
                {.clip = nullptr, .volume = manager->soundsMaxVolume, .playOnAwake = false});
  manager->SFX_Source = AddSource(object, "SFX", {.clip = nullptr, .playOnAwake = false});
  return manager;
}

} // namespace content
