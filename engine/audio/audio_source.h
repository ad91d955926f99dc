// A component that plays clips: one clip that can be played, paused and stopped, plus any number
// of fire-and-forget one-shots. Every play is written to the trace as a "sound" record.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

struct AudioSourceDef {
  AudioClipPtr clip;
  float volume = 1; // 0..1
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true; // plays each time the source becomes enabled
};

class AudioSource final : public Behaviour<AudioSource> {
public:
  AudioSource() = default;
  explicit AudioSource(AudioSourceDef def) : def_(std::move(def)) {}
  AudioSource(const AudioSource &other); // settings only: a copy starts silent
  ~AudioSource() override;

  const AudioClipPtr &clip() const { return def_.clip; }
  void SetClip(AudioClipPtr clip) { def_.clip = std::move(clip); } // heard from the next Play
  float volume() const { return def_.volume; }
  void SetVolume(float volume); // heard at once, one-shots included
  bool loop() const { return def_.loop; }
  void SetLoop(bool loop) { def_.loop = loop; } // from the next Play
  bool mute() const { return def_.mute; }
  void SetMute(bool mute); // at once; a muted sound keeps playing silently
  bool playOnAwake() const { return def_.playOnAwake; }
  void SetPlayOnAwake(bool play) { def_.playOnAwake = play; }

  // Plays the clip from its start (restarting it if it was playing). Logged and skipped without
  // a clip or while the source is disabled.
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  // Holds the clip and the one-shots where they are, until UnPause.
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  // Plays a clip over whatever is playing, at volume × volumeScale; Stop and Pause reach it.
  void PlayOneShot(const AudioClipPtr &clip, float volumeScale = 1);

  // The clip or a one-shot is sounding (false while paused, as after the clip's end).
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  float VoiceVolume(float scale) const { return def_.mute ? 0.0f : def_.volume * scale; }
  VoiceId Start(const AudioClipPtr &clip, float scale, bool loop, bool oneShot);
  void ApplyVolume();
  void SetPaused(bool paused);
  // The clip's voice (at scale 1) and each one-shot's, with its volume scale.
  template <class F> void ForEachVoice(F &&f) const {
    if (voice_) f(voice_, 1.0f);
    for (const OneShot &shot : oneShots_) f(shot.voice, shot.scale);
  }

  AudioSourceDef def_;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

} // namespace engine
