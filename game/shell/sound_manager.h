// The sound manager: one for the whole process, kept across scene loads. It holds the clip
// catalogue, plays effects and voice-over, changes the music with the scene and fades the
// sources out and in when the settings switch music or sound effects off and on.
//
// Index: clip catalogue · SoundManager
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

#include <array>
#include <string_view>
#include <vector>

namespace game {

// ---- clip catalogue -----------------------------------------------------------------------------

// Every clip of the catalogue, in catalogue order; the clip files are named after the fields.
#define STICKERBOOK_GAME_SOUND_SFX(X)                                                              \
  X(PanelInSound)                                                                                  \
  X(PanelOutSound) X(ItemPickSound) X(ItemDropSound) X(ItemApplySound) X(BookOpenSound)            \
      X(PageFlipSound) X(BookBuckleOpen) X(SelectDollSound) X(StickerPullSound)                    \
          X(MakeUpApplySound) X(NextBtn) X(NextBtnDressUp) X(ProgressBarUpdateSound) X(PuppuSound) \
              X(CoconutDrinkSound) X(SkateBoardSound) X(CoinUnlocked) X(RewardUnlocked)            \
                  X(VipDressUnlocked) X(VipDressApplySound) X(DanceMusicSound) X(popUpAppear)      \
                      X(CameraClick) X(CoinCollectionSound) X(WalkingSound) X(MakeUpApplyingSound) \
                          X(lockOpen) X(NewStoryOpen) X(kissingSound) X(typeWritterKeySound)       \
                              X(confettiSound) X(coinConfettiSound) X(paperSlideSound)             \
                                  X(pagepeelingSound) X(cardZoomUp) X(storyPlaced)                 \
                                      X(colorShuffleSound) X(TapToPlayVoiceOverSound) X(WinSound)  \
                                          X(NameShuffleSound) X(scoreMoveSound)                    \
                                              X(scoreAddingSound) X(pickYourStyleVoiceOverSound)   \
                                                  X(loseSound) X(heartBrokenSound)                 \
                                                      X(bgZoomInSound) X(buttonTransitionSound)

struct GameSoundSFX {
#define STICKERBOOK_SFX_FIELD(name) engine::AudioClipPtr name;
  STICKERBOOK_GAME_SOUND_SFX(STICKERBOOK_SFX_FIELD)
#undef STICKERBOOK_SFX_FIELD
  std::vector<engine::AudioClipPtr> emojiHappySounds; // one is chosen uniformly per laugh

  struct Field {
    std::string_view name;
    engine::AudioClipPtr GameSoundSFX::*clip;
  };
#define STICKERBOOK_SFX_COUNT(name) +1
  static constexpr size_t kFieldCount = 0 STICKERBOOK_GAME_SOUND_SFX(STICKERBOOK_SFX_COUNT);
#undef STICKERBOOK_SFX_COUNT
  // The single clips with their names, in catalogue order.
  static const std::array<Field, kFieldCount> &Fields();

  // Seconds of a clip, 0 when it is missing: durations elsewhere follow the clips (page flip,
  // item drop, panels).
  static float Length(const engine::AudioClipPtr &clip) { return clip ? clip->length() : 0.0f; }
  // Fills every field from "<folder>/<field name>" and the laughs from "<folder>/<name>".
  // A missing file leaves its field empty (logged by the clip lookup).
  static GameSoundSFX Load(std::string_view folder, const std::vector<std::string_view> &laughs);
};

// ---- SoundManager -------------------------------------------------------------------------------

class SoundManager : public engine::Behaviour<SoundManager> {
public:
  // The living manager; absent before the boot scene made it.
  static inline engine::Ref<SoundManager> instance;

  // Scene-wired.
  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> SFX_UI_Source; // effects
  engine::Ref<engine::AudioSource> SFX_Source;    // voice-over and spoken text
  GameSoundSFX gameSoundSFX;
  engine::AudioClipPtr mainMenuMusicClip, gameplayMusicClip;
  float musicTransitionTime = 1; // seconds of each half of a music change or mute fade
  float musicMaxVolume = 0.2f;
  float soundsMaxVolume = 1;

  // Each plays only while sound effects are on (AppConstants.isSound).
  void PlaySFX_UI(const engine::AudioClipPtr &clip, float volume = 1);    // effects source
  void PlayTextAudio(const engine::AudioClipPtr &clip, float volume = 1); // voice source
  // On the effects source at 0.3, whatever `volume` says (typing is meant to stay quiet).
  void PlaySFX_Typing(const engine::AudioClipPtr &clip, float volume = 1);
  void PlaySFX_EmojiLaugh(float volume = 1); // one of emojiHappySounds; none when it is empty
  void StopVoiceConversation();

  // The clip the music follows after a load of `sceneName`; null for scenes that keep theirs.
  const engine::AudioClipPtr &MusicFor(std::string_view sceneName) const;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void OnSceneLoaded(const std::string &sceneName);
  void OnMusicToggle(bool muted);
  void OnSoundAudioToggle(bool muted);
  engine::Routine ChangeMusic(engine::AudioClipPtr clip);
  engine::Routine FadeOutAndDisable(engine::Ref<engine::AudioSource> source, float seconds);
  bool CanPlayEffect(const engine::Ref<engine::AudioSource> &source, const char *what) const;
  void RestartRoutine(engine::RoutineHandle &slot, engine::Routine routine);

  engine::RoutineHandle musicRoutine_, effectsRoutine_;
};

} // namespace game
