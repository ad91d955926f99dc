/*
 * Plays voices on SDL_mixer channels and keeps their settings and clock times in a VoiceTable.
 * Play finds the decoded chunk, takes a channel, then records the voice and marks the channel as
 * its own. Channels are reused, so the other calls go through Live, which checks that mark before
 * touching a channel. Without it, a call on a finished voice could change the sound that took its
 * channel.
 */
#include "engine/backend/sdl/sdl_mixer.h"

#include "engine/audio/null_mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024; // about 23 ms of latency at 44.1 kHz
constexpr int kInitialChannels = 16;

double Now() { return Time::unscaledTime(); }

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) == 0) return true;
  // Balances the successful init above, so a second attempt starts afresh and can pick another
  // driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}
} // namespace

std::unique_ptr<Mixer> SdlMixer::Create() {
  if (!OpenDevice()) {
    Log::Warning(std::string("[SdlMixer] no audio device (") + SDL_GetError() +
                 "); playing silently through the dummy driver");
    // Override priority makes the hint win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDevice()) {
      Log::Error(std::string("[SdlMixer] the dummy audio driver failed too (") + SDL_GetError() +
                 "); sounds are only tracked");
      return std::make_unique<NullMixer>();
    }
  }
  Mix_Init(MIX_INIT_OGG);
  const char *driver = SDL_GetCurrentAudioDriver();
  return std::unique_ptr<Mixer>(new SdlMixer(driver ? driver : "unknown"));
}

SdlMixer::SdlMixer(std::string driver) : driver_(std::move(driver)) {
  // Sized by what SDL_mixer really allocated; 0 marks a channel without an owner.
  channelOwner_.assign(size_t(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixer::~SdlMixer() {
  // Playing channels read from the chunks, so they stop before the chunks are freed.
  Mix_HaltChannel(-1);
  for (auto &[file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk *SdlMixer::ChunkFor(const AudioClip &clip) {
  const std::string key = clip.file().string();
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk *chunk = Mix_LoadWAV(key.c_str());
  if (!chunk) Log::Warning("[SdlMixer] cannot decode '" + clip.name() + "': " + Mix_GetError());
  // A failure is stored as null, so a bad file is tried and logged once.
  chunks_.emplace(key, chunk);
  return chunk;
}

int SdlMixer::OpenChannel(Mix_Chunk *chunk, bool loop) {
  // SDL_mixer counts repeats after the first play: 0 plays once, -1 loops without end.
  const int loops = loop ? -1 : 0;
  int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel < 0) {
    // Every channel is busy: a burst of one-shots should widen the mix, not drop sounds.
    const int channels = Mix_AllocateChannels(int(channelOwner_.size()) * 2);
    // The owner list grows with the channels, from 16 to 32 at first, so a channel number can
    // index it directly.
    channelOwner_.resize(size_t(channels), 0);
    channel = Mix_PlayChannel(-1, chunk, loops);
  }
  return channel;
}

VoiceId SdlMixer::Play(const AudioClipPtr &clip, float volume, bool loop) {
  if (!clip) return 0;
  Mix_Chunk *chunk = ChunkFor(*clip);
  if (!chunk) return 0;
  const int channel = OpenChannel(chunk, loop);
  if (channel < 0) {
    Log::Warning("[SdlMixer] no channel for '" + clip->name() + "': " + Mix_GetError());
    return 0;
  }
  const VoiceId id = voices_.Add(clip, volume, loop, voices_.masterPaused(), Now());
  detail::Voice &voice = *voices_.Find(id);
  voice.channel = channel;
  // Taking the channel also cuts off the voice that had it before: its id no longer matches in
  // Live.
  channelOwner_[size_t(channel)] = id;
  ApplyVolume(voice);
  // SDL_mixer starts a channel at once, so a master pause already in force has to be applied to it
  // here.
  if (voices_.masterPaused()) Mix_Pause(channel);
  return id;
}

// Mix_Playing also counts a paused channel, so a paused voice is still live.
const detail::Voice *SdlMixer::Live(VoiceId id) const {
  const detail::Voice *voice = voices_.Find(id);
  if (!voice || channelOwner_[size_t(voice->channel)] != id) return nullptr;
  return Mix_Playing(voice->channel) ? voice : nullptr;
}

void SdlMixer::ApplyVolume(const detail::Voice &voice) const {
  // The product is clamped before scaling: 0.5 under a master of 0.5 is 0.25, or 32 of SDL_mixer's
  // 128.
  const float level = std::clamp(voice.volume * masterVolume_, 0.0f, 1.0f);
  Mix_Volume(voice.channel, int(std::lround(level * MIX_MAX_VOLUME)));
}

void SdlMixer::Stop(VoiceId id) {
  if (const detail::Voice *voice = Live(id)) {
    Mix_HaltChannel(voice->channel);
    // A halted channel has no owner until Play hands it out again.
    channelOwner_[size_t(voice->channel)] = 0;
  }
  voices_.Remove(id);
}

void SdlMixer::SetPaused(VoiceId id, bool paused) {
  detail::Voice *voice = voices_.Find(id);
  // A voice that has ended keeps its old channel number, which may belong to another by now.
  if (!voice || !Live(id)) return;
  voices_.SetPaused(*voice, paused, Now());
  if (paused)
    Mix_Pause(voice->channel);
  else if (!voices_.masterPaused())
    Mix_Resume(voice->channel);
}

void SdlMixer::SetVolume(VoiceId id, float volume) {
  if (detail::Voice *voice = voices_.Find(id)) {
    voice->volume = volume;
    if (Live(id)) ApplyVolume(*voice);
  }
}

VoiceState SdlMixer::State(VoiceId id) const {
  const detail::Voice *voice = Live(id);
  if (!voice) return VoiceState::Stopped;
  // A voice held by the master pause alone still reports Playing.
  return voice->paused ? VoiceState::Paused : VoiceState::Playing;
}

double SdlMixer::Position(VoiceId id) const {
  const detail::Voice *voice = Live(id);
  return voice ? voice->Position(Now()) : 0.0;
}

void SdlMixer::SetMasterPaused(bool paused) {
  voices_.SetMasterPaused(paused, Now());
  voices_.ForEach([&](VoiceId id, const detail::Voice &voice) {
    if (!Live(id)) return;
    if (paused)
      Mix_Pause(voice.channel);
    else if (!voice.paused)
      Mix_Resume(voice.channel);
  });
}

void SdlMixer::SetMasterVolume(float volume) {
  masterVolume_ = volume;
  voices_.ForEach([&](VoiceId id, const detail::Voice &voice) {
    if (Live(id)) ApplyVolume(voice);
  });
}

void SdlMixer::Update() {
  // The channel decides what has ended here, not the clock.
  voices_.RemoveIf([this](VoiceId id, const detail::Voice &) { return !Live(id); });
}

} // namespace engine
