// What a sound file's header says: enough to know a clip's length without decoding it, so the
// game can time things by a sound's length even where there is no audio device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct ClipFormat {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0; // 0 for compressed formats
  int64_t frames = 0;    // samples per channel
  double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// RIFF/WAVE: PCM, float or extensible PCM (or any coding with a "fact" chunk). Nothing for other
// bytes. A data chunk that claims more than the file holds is counted as far as the file goes.
std::optional<ClipFormat> ParseWavHeader(std::span<const uint8_t> bytes);

// Ogg Vorbis: the rate and channels from the identification header, the length from the last
// page's granule position. Nothing for other bytes (Opus included).
std::optional<ClipFormat> ParseOggVorbisHeader(std::span<const uint8_t> bytes);

} // namespace engine
