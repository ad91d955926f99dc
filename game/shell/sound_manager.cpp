/*
 * Keeps one manager alive across scenes and plays music, effects and voice through three sources.
 * A scene load picks a clip with MusicFor and hands it to ChangeMusic, while the settings events
 * fade a source out and disable it, or enable it and fade it in. Music changes and music muting
 * share musicRoutine_, so a newer request replaces the one still running. The fades are tweens of
 * their own, which is why these paths kill the source's tweens as well as stopping the routine.
 */
#include "game/shell/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/shell/fades.h"
#include "game/shell/scene_names.h"
#include "game/state/app_constants.h"
#include "game/state/settings_events.h"

#include <string>

namespace game {

using engine::AudioClipPtr;
using engine::AudioSource;
using engine::Ref;
using engine::Routine;

// ---- clip catalogue -----------------------------------------------------------------------------

const std::array<GameSoundSFX::Field, GameSoundSFX::kFieldCount> &GameSoundSFX::Fields() {
// Names, fields and kFieldCount all expand from the same list, so they cannot drift apart when a
// clip is added.
#define STICKERBOOK_SFX_ENTRY(name) Field{#name, &GameSoundSFX::name},
  static const std::array<Field, kFieldCount> fields{
      {STICKERBOOK_GAME_SOUND_SFX(STICKERBOOK_SFX_ENTRY)}};
#undef STICKERBOOK_SFX_ENTRY
  return fields;
}

GameSoundSFX GameSoundSFX::Load(std::string_view folder,
                                const std::vector<std::string_view> &laughs) {
  const std::string prefix = std::string(folder) + "/";
  GameSoundSFX sfx;
  for (const Field &field : Fields())
    sfx.*field.clip = engine::AudioClip::Find(prefix + std::string(field.name));
  // A laugh that is not found is left out rather than stored empty, so that the random pick does
  // not land on a missing clip.
  for (std::string_view laugh : laughs)
    if (AudioClipPtr clip = engine::AudioClip::Find(prefix + std::string(laugh)))
      sfx.emojiHappySounds.push_back(std::move(clip));
  return sfx;
}

// ---- SoundManager -------------------------------------------------------------------------------

void SoundManager::Awake() {
  // A second manager destroys its own object before it can take the instance or add a scene
  // listener.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::World &world = engine::World::Current();
  world.DontDestroyOnLoad(gameObject());
  // The world keeps its scene listeners for the whole run: this one checks that the manager
  // is still alive and enabled before it acts.
  world.AddSceneLoadedListener([self = Ref<SoundManager>(this)](const std::string &name, int) {
    if (self && self->isActiveAndEnabled()) self->OnSceneLoaded(name);
  });
}

void SoundManager::OnEnable() {
  SettingsEvents::OnMusicToggle.Add(this, &SoundManager::OnMusicToggle);
  SettingsEvents::OnSoundAudioToggle.Add(this, &SoundManager::OnSoundAudioToggle);
}

void SoundManager::OnDisable() {
  SettingsEvents::OnMusicToggle.Remove(this, &SoundManager::OnMusicToggle);
  SettingsEvents::OnSoundAudioToggle.Remove(this, &SoundManager::OnSoundAudioToggle);
}

void SoundManager::OnDestroy() {
  // A duplicate on its way out must not clear the reference to the surviving manager.
  if (instance.get() == this) instance.Reset();
}

bool SoundManager::CanPlayEffect(const Ref<AudioSource> &source, const char *what) const {
  // The switch is checked first, so a missing source is logged only while sounds are on.
  if (!AppConstants.isSound) return false;
  if (!source) {
    engine::Log::Warning(std::string("[SoundManager] no ") + what + " source");
    return false;
  }
  return true;
}

void SoundManager::PlaySFX_UI(const AudioClipPtr &clip, float volume) {
  if (CanPlayEffect(SFX_UI_Source, "effects")) SFX_UI_Source->PlayOneShot(clip, volume);
}

void SoundManager::PlayTextAudio(const AudioClipPtr &clip, float volume) {
  if (CanPlayEffect(SFX_Source, "voice")) SFX_Source->PlayOneShot(clip, volume);
}

void SoundManager::PlaySFX_Typing(const AudioClipPtr &clip, float) { PlaySFX_UI(clip, 0.3f); }

void SoundManager::PlaySFX_EmojiLaugh(float volume) {
  const auto &laughs = gameSoundSFX.emojiHappySounds;
  if (laughs.empty()) return;
  // The upper bound has to be exclusive, as size() itself is no valid index.
  PlaySFX_UI(laughs[size_t(engine::Random::Range(0, int(laughs.size())))], volume);
}

void SoundManager::StopVoiceConversation() {
  if (SFX_Source && SFX_Source->isPlaying()) SFX_Source->Stop();
}

const AudioClipPtr &SoundManager::MusicFor(std::string_view sceneName) const {
  // Static because the function returns a reference, which would dangle with a plain local.
  static const AudioClipPtr none;
  if (sceneName == SceneNames::MainMenu) return mainMenuMusicClip;
  if (sceneName == SceneNames::Gameplay) return gameplayMusicClip;
  return none;
}

void SoundManager::RestartRoutine(engine::RoutineHandle &slot, Routine routine) {
  if (slot) StopCoroutine(slot);
  slot = StartCoroutine(std::move(routine));
}

void SoundManager::OnSceneLoaded(const std::string &sceneName) {
  const AudioClipPtr &clip = MusicFor(sceneName);
  if (!clip || !musicSource) return;
  if (!AppConstants.isMusic || !musicSource->isActiveAndEnabled()) {
    // Music is off: the new scene's clip waits for the switch to come back on.
    musicSource->SetClip(clip);
    return;
  }
  RestartRoutine(musicRoutine_, ChangeMusic(clip));
}

// Fades out, swaps the clip at silence and fades in, two seconds in all at the default
// musicTransitionTime. The closing fade is not awaited, so it can still be running after the
// routine has ended.
Routine SoundManager::ChangeMusic(AudioClipPtr clip) {
  Ref<AudioSource> source = musicSource;
  engine::tween::Kill(source.get());
  co_await FadeVolume(source.get(), 0, musicTransitionTime).WaitForCompletion();
  // The source may be destroyed during the fade, hence the Ref and this second look.
  if (!source) co_return;
  source->SetClip(std::move(clip));
  source->Play();
  FadeVolume(source.get(), musicMaxVolume, musicTransitionTime);
}

Routine SoundManager::FadeOutAndDisable(Ref<AudioSource> source, float seconds) {
  engine::tween::Kill(source.get());
  co_await FadeVolume(source.get(), 0, seconds).WaitForCompletion();
  // Disabled only once the fade is over, so that the sound does not cut off.
  if (source) source->SetEnabled(false);
}

void SoundManager::OnMusicToggle(bool muted) {
  if (!musicSource) return;
  if (muted) {
    RestartRoutine(musicRoutine_, FadeOutAndDisable(musicSource, musicTransitionTime));
    return;
  }
  // A mute still fading would otherwise go on to disable the source that is being switched on.
  if (musicRoutine_) StopCoroutine(musicRoutine_);
  engine::tween::Kill(musicSource.get());
  musicSource->SetEnabled(true);
  // Starts whatever clip the source now holds, including one that OnSceneLoaded set while music
  // was off.
  if (!musicSource->isPlaying()) musicSource->Play();
  FadeVolume(musicSource.get(), musicMaxVolume, musicTransitionTime);
}

// Fades the effects source alone; new voice lines are held back by the switch in CanPlayEffect.
void SoundManager::OnSoundAudioToggle(bool muted) {
  if (!SFX_UI_Source) return;
  if (muted) {
    RestartRoutine(effectsRoutine_, FadeOutAndDisable(SFX_UI_Source, 1));
    return;
  }
  if (effectsRoutine_) StopCoroutine(effectsRoutine_);
  engine::tween::Kill(SFX_UI_Source.get());
  SFX_UI_Source->SetEnabled(true);
  FadeVolume(SFX_UI_Source.get(), soundsMaxVolume, 1);
}

} // namespace game
